// mode: sv2005
// A program-based environment in the older class-library style: classes declared inside the
// program with forward typedefs, static tasks and protected static state, a logger whose
// macros wrap do-while(0) bodies and if/else pairs safe under a dangling else, channels over
// unbounded and bounded mailboxes of the default type, semaphores with several keys,
// wait_order over named events, hierarchical references through $root, and foreach over arrays
// of several dimensions with some indices left out.
`define PEL_LOG(LVL, MSG) \
  do begin \
    if (pel_log::level >= LVL) $display("[%0t] %s", $time, MSG); \
  end while (0)

`define PEL_ASSERT(COND, MSG) \
  if (COND) begin end else begin \
    pel_log::errors++; \
    $display("ASSERT %s: %s", `"COND`", MSG); \
  end

interface pel_if (input bit clk);
  logic [7:0] data;
  logic       valid, ready;
endinterface

module pel_dut (pel_if bus);
  logic [7:0] last;
  always @(posedge bus.clk) if (bus.valid && bus.ready) last <= bus.data;
  assign bus.ready = 1'b1;
endmodule

module pel_top;
  bit clk;
  always #5 clk = !clk;
  pel_if bus (clk);
  pel_dut dut (bus);
  pel_test test (bus);
endmodule

program automatic pel_test (pel_if bus);
  typedef class pel_gen;
  typedef class pel_drv;

  class pel_log;
    static int level = 2;
    static int errors;
    protected static string m_prefix = "pel";
    static function string prefix();
      return m_prefix;
    endfunction
  endclass

  class pel_pkt;
    rand bit [7:0] data;
    rand int unsigned delay;
    constraint c_delay { delay < 4; }
  endclass

  class pel_gen;
    mailbox out_mb;
    int unsigned count;
    pel_drv peer;
    function new(mailbox mb, int unsigned count);
      out_mb = mb;
      this.count = count;
    endfunction
    static task pause(int unsigned n);
      repeat (n) #1;
    endtask
    task run();
      repeat (count) begin
        pel_pkt p = new;
        void'(p.randomize());
        out_mb.put(p);
        pause(p.delay);
      end
      `PEL_LOG(1, "generator done");
    endtask
  endclass

  class pel_drv;
    mailbox in_mb;
    semaphore bus_keys;
    virtual pel_if vif;
    int unsigned sent;
    function new(mailbox mb, virtual pel_if vif);
      in_mb = mb;
      this.vif = vif;
      bus_keys = new(2);
    endfunction
    task run();
      forever begin
        pel_pkt p;
        object_get(p);
        bus_keys.get(2);
        @(posedge vif.clk);
        vif.data <= p.data;
        vif.valid <= 1;
        @(posedge vif.clk iff vif.ready);
        vif.valid <= 0;
        bus_keys.put(2);
        sent++;
      end
    endtask
    task object_get(output pel_pkt p);
      in_mb.get(p);
    endtask
  endclass

  mailbox chan = new;
  mailbox #(int) short_mb = new(2);
  pel_gen gen;
  pel_drv drv;
  event started, halfway, finished;
  int grid [2][3][4];

  initial begin
    gen = new(chan, 6);
    drv = new(chan, bus);
    gen.peer = drv;
    fork
      begin
        -> started;
        gen.run();
        -> halfway;
        wait (chan.num() == 0);
        #20 -> finished;
      end
      drv.run();
      wait_order (started, halfway, finished) `PEL_LOG(2, "events in order");
      else `PEL_LOG(0, "events out of order");
    join_any
    wait (finished.triggered);
    if (drv.sent > 0)
      `PEL_ASSERT(drv.sent == 6, $sformatf("sent %0d", drv.sent))
    else
      `PEL_LOG(0, "nothing sent");
    foreach (grid[i, , k]) grid[i][0][k] = i + k;
    foreach (grid[, j]) grid[0][j][0] = j;
    foreach (grid[i, j, k]) if (grid[i][j][k] > 3) `PEL_LOG(3, $sformatf("grid %0d%0d%0d", i, j, k));
    void'(short_mb.try_put(1));
    $display("%s: last %h, errors %0d, %0d queued", pel_log::prefix(), $root.pel_top.dut.last, pel_log::errors,
             short_mb.num());
  end
endprogram
