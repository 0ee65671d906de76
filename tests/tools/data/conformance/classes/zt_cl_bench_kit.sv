// A small bench kit: typed mailboxes, semaphores, process handles, triggered events, a
// virtual interface with a clocking block driven from a class, std::randomize with
// constraints, randcase, and $cast to an enum.
interface zt_bk_if(input logic clk);
  logic [7:0] data;
  logic valid;
  clocking cb @(posedge clk);
    output data, valid;
  endclocking
endinterface

module zt_bk_top;
  typedef enum {READ, WRITE, IDLE} kind_e;
  class pkt_c;
    rand logic [7:0] payload;
    kind_e kind;
  endclass
  class driver_c;
    virtual zt_bk_if vif;
    mailbox #(pkt_c) inbox = new(4);
    semaphore lock = new(1);
    event sent;
    process me;
    task automatic run();
      pkt_c p;
      me = process::self();
      forever begin
        inbox.get(p);
        lock.get();
        @(vif.cb);
        vif.cb.data <= p.payload;
        vif.cb.valid <= 1'b1;
        lock.put();
        -> sent;
      end
    endtask
  endclass
  logic clk = 0;
  always #5 clk = ~clk;
  zt_bk_if bus(clk);
  driver_c drv = new;
  initial begin
    pkt_c p = new;
    int k, pick;
    drv.vif = bus;
    fork drv.run(); join_none
    void'(std::randomize(k) with { k inside {[0:2]}; });
    if (!$cast(p.kind, k)) p.kind = IDLE;
    randcase
      3: pick = 0;
      1: pick = 1;
    endcase
    void'(p.randomize() with { payload > 8'd10; });
    drv.inbox.put(p);
    wait (drv.sent.triggered);
    if (drv.me != null && drv.me.status() != process::FINISHED) drv.me.kill();
  end
endmodule
