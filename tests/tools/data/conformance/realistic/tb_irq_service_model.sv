// An interrupt-driven test: a virtual interface carrying an interrupt vector, one watcher
// process per line started in a loop and kept in an array of process handles, handlers found
// through an associative array of callback objects, nested service with priority masking, a
// semaphore serialising register access, and event-based completion with timeouts.
interface irq_if #(parameter int N = 8) (input logic clk);
  logic [N-1:0] irq;
  logic [N-1:0] ack;
  clocking cb @(posedge clk);
    input irq;
    output ack;
  endclocking
endinterface

package irq_pkg;
  localparam int NLINES = 8;
  typedef virtual irq_if #(NLINES) irq_vif_t;

  virtual class irq_handler;
    string name;
    int unsigned prio;
    int unsigned served;
    function new(string name, int unsigned prio);
      this.name = name;
      this.prio = prio;
    endfunction
    pure virtual task service(int line);
  endclass

  class reg_bus;
    static semaphore lock = new(1);
    static int unsigned regs [int unsigned];
    static task access(bit write, int unsigned addr, inout int unsigned data);
      lock.get();
      #2;
      if (write) regs[addr] = data;
      else data = regs.exists(addr) ? regs[addr] : 0;
      lock.put();
    endtask
  endclass

  class timer_handler extends irq_handler;
    function new();
      super.new("timer", 3);
    endfunction
    virtual task service(int line);
      int unsigned v;
      reg_bus::access(0, 'h100, v);
      v++;
      reg_bus::access(1, 'h100, v);
      served++;
    endtask
  endclass

  class dma_handler extends irq_handler;
    event chan_done [4];
    function new();
      super.new("dma", 5);
    endfunction
    virtual task service(int line);
      int unsigned status;
      reg_bus::access(0, 'h200, status);
      for (int c = 0; c < 4; c++) if (status[c]) -> chan_done[c];
      status = 0;
      reg_bus::access(1, 'h200, status);
      served++;
    endtask
  endclass

  class irq_controller;
    irq_vif_t vif;
    irq_handler handlers [int];
    process watchers [NLINES];
    int unsigned current_prio;
    int unsigned nested, max_nested, spurious;

    function new(irq_vif_t vif);
      this.vif = vif;
    endfunction

    function void register(int line, irq_handler h);
      if (handlers.exists(line)) $warning("line %0d: %s replaces %s", line, h.name, handlers[line].name);
      handlers[line] = h;
    endfunction

    protected task dispatch(int line);
      int unsigned saved = current_prio;
      if (!handlers.exists(line)) begin
        spurious++;
        return;
      end
      // A line of no higher priority than the one in service waits for it to finish.
      wait (handlers[line].prio > current_prio);
      current_prio = handlers[line].prio;
      nested++;
      if (nested > max_nested) max_nested = nested;
      handlers[line].service(line);
      nested--;
      current_prio = saved;
      vif.cb.ack[line] <= 1'b1;
      @(vif.cb) vif.cb.ack[line] <= 1'b0;
    endtask

    task start();
      for (int i = 0; i < NLINES; i++) begin
        fork
          automatic int line = i;
          begin
            watchers[line] = process::self();
            forever begin
              @(vif.cb iff vif.cb.irq[line]);
              dispatch(line);
            end
          end
        join_none
      end
      #0;
    endtask

    function void stop();
      foreach (watchers[i])
        if (watchers[i] != null && watchers[i].status() != process::FINISHED) watchers[i].kill();
    endfunction
  endclass
endpackage

module tb_irq_service_model;
  import irq_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;
  irq_if #(NLINES) ifc (clk);

  initial begin
    irq_controller ctl = new(ifc);
    timer_handler th = new();
    dma_handler dh = new();
    ifc.irq = '0;
    ctl.register(1, th);
    ctl.register(4, dh);
    ctl.start();
    reg_bus::regs['h200] = 32'b0101;
    fork
      begin
        repeat (5) begin
          @(posedge clk) ifc.irq[1] <= 1'b1;
          @(posedge clk iff ifc.ack[1]) ifc.irq[1] <= 1'b0;
        end
      end
      begin
        #33 ifc.irq[4] <= 1'b1;
        fork : wait_dma
          @(dh.chan_done[2]);
          #500 $error("dma channel 2 never completed");
        join_any
        disable wait_dma;
        ifc.irq[4] <= 1'b0;
      end
      #57 ifc.irq[6] <= 1'b1;
    join
    repeat (3) @(posedge clk);
    ctl.stop();
    $display("timer %0d, dma %0d, spurious %0d, deepest nesting %0d, count reg %0d", th.served, dh.served,
             ctl.spurious, ctl.max_nested, reg_bus::regs['h100]);
    $finish;
  end
endmodule
