// A layered agent of a packet test bench: a typed FIFO channel built on a mailbox, a sequencer
// that hands items to a driver through it, callbacks registered in a static queue, an
// objection counter ending the run, a driver on a virtual interface with a clocking block,
// randomisation with cyclic fields, unique and array-size constraints, soft defaults overridden
// in-line, std::randomize of locals, pre/post_randomize chained through super, and events
// with nonblocking triggers.
interface lag_if (input logic clk);
  logic       vld;
  logic [7:0] data;
  logic       sop, eop;
  clocking cb @(posedge clk);
    output vld, data, sop, eop;
  endclocking
endinterface

package lag_pkg;
  typedef class lag_driver;

  class lag_objection;
    local static int m_count;
    static event all_dropped;
    static function void raise(int n = 1);
      m_count += n;
    endfunction
    static function void drop(int n = 1);
      m_count -= n;
      if (m_count <= 0) ->> all_dropped;
    endfunction
    static function int outstanding();
      return m_count;
    endfunction
  endclass

  class lag_channel #(type T = int, int DEPTH = 4);
    local mailbox #(T) m_box;
    local int unsigned m_puts;
    function new();
      m_box = new(DEPTH);
    endfunction
    task put(T t);
      m_box.put(t);
      m_puts++;
    endtask
    task get(output T t);
      m_box.get(t);
    endtask
    function bit try_peek(output T t);
      return m_box.try_peek(t) > 0;
    endfunction
    function int unsigned used();
      return m_box.num();
    endfunction
  endclass

  class lag_packet;
    randc bit [3:0] channel;
    rand bit [7:0] payload [];
    rand bit [7:0] tag [3];
    rand int unsigned gap;
    bit [7:0] crc;
    static int unsigned built;

    constraint c_size { payload.size() inside {[1:16]}; }
    constraint c_tags { unique {tag}; foreach (tag[i]) tag[i] != 8'h00; }
    constraint c_gap { soft gap == 2; gap < 10; }
    constraint c_body {
      foreach (payload[i]) {
        i == 0 -> payload[i] == {4'hA, channel};
        i > 0 -> payload[i] != payload[i - 1];
      }
    }

    function void pre_randomize();
      built++;
    endfunction

    function void post_randomize();
      crc = payload.xor() ^ tag.xor();
    endfunction
  endclass

  class lag_long_packet extends lag_packet;
    constraint c_size { payload.size() inside {[12:32]}; }

    function void post_randomize();
      super.post_randomize();
      crc = ~crc;
    endfunction
  endclass

  virtual class lag_callback;
    pure virtual task before_send(lag_packet p, ref bit drop);
    virtual function void after_send(lag_packet p);
    endfunction
  endclass

  class lag_drop_odd extends lag_callback;
    virtual task before_send(lag_packet p, ref bit drop);
      drop = p.channel[0];
    endtask
  endclass

  class lag_sequencer;
    lag_channel #(lag_packet, 2) to_driver;
    protected int unsigned m_sent;

    function new(lag_channel #(lag_packet, 2) ch);
      to_driver = ch;
    endfunction

    virtual task body(int unsigned n);
      lag_packet p;
      int unsigned burst;
      bit [3:0] skip;
      if (!std::randomize(burst, skip) with { burst inside {[1:3]}; skip != 0; })
        $error("no burst");
      lag_objection::raise();
      repeat (n) begin
        if (m_sent % 4 == 3) p = new_long();
        else p = new;
        if (!p.randomize() with { gap == 0 -> payload.size() < 4; soft gap == local::burst;
                                  gap != local::this.m_sent % 10; })
          $error("packet not randomised");
        to_driver.put(p);
        m_sent++;
      end
      lag_objection::drop();
    endtask

    local function lag_long_packet new_long();
      lag_long_packet l = new;
      return l;
    endfunction
  endclass

  // A sequencer whose packets' gaps follow the number of packets the base class has sent.
  class lag_paced_sequencer extends lag_sequencer;
    function new(lag_channel #(lag_packet, 2) ch);
      super.new(ch);
    endfunction

    function bit pace(lag_packet p);
      return p.randomize(gap) with { gap == local::super.m_sent % 4; };
    endfunction
  endclass

  class lag_driver;
    virtual lag_if vif;
    lag_channel #(lag_packet, 2) from_seq;
    static lag_callback callbacks [$];
    event sent_one;

    function new(virtual lag_if vif, lag_channel #(lag_packet, 2) ch);
      this.vif = vif;
      this.from_seq = ch;
    endfunction

    static function void add_callback(lag_callback cb);
      callbacks.push_back(cb);
    endfunction

    task run();
      lag_packet p;
      bit drop;
      forever begin
        from_seq.get(p);
        drop = 0;
        foreach (callbacks[i]) callbacks[i].before_send(p, drop);
        if (!drop) drive(p);
        foreach (callbacks[i]) callbacks[i].after_send(p);
        -> sent_one;
      end
    endtask

    protected task drive(lag_packet p);
      foreach (p.payload[i]) begin
        @(vif.cb);
        vif.cb.vld <= 1'b1;
        vif.cb.data <= p.payload[i];
        vif.cb.sop <= i == 0;
        vif.cb.eop <= i == p.payload.size() - 1;
      end
      @(vif.cb) vif.cb.vld <= 1'b0;
      repeat (p.gap) @(vif.cb);
    endtask
  endclass
endpackage

module tb_layered_agent;
  import lag_pkg::*;

  logic clk = 0;
  always #4 clk = ~clk;
  lag_if bus (clk);

  initial begin
    lag_channel #(lag_packet, 2) ch;
    lag_sequencer seqr;
    lag_driver drv;
    lag_drop_odd dropper;
    process drv_proc;

    ch = new;
    seqr = new(ch);
    drv = new(bus, ch);
    dropper = new;

    lag_driver::add_callback(dropper);
    fork
      begin
        drv_proc = process::self();
        drv.run();
      end
    join_none
    lag_objection::raise();
    fork
      seqr.body(10);
      seqr.body(6);
    join
    wait (ch.used() == 0);
    @(drv.sent_one);
    lag_objection::drop();
    if (lag_objection::outstanding() > 0) @(lag_objection::all_dropped);
    wait (lag_objection::all_dropped.triggered || lag_objection::outstanding() == 0);
    drv_proc.kill();
    $display("%0d packets built", lag_packet::built);
    $finish;
  end
endmodule
