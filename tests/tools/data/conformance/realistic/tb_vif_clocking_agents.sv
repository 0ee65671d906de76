// A bus agent set driven through virtual interfaces: an interface with several clocking blocks
// and skews (edge skews, #1step, explicit delays), modports over the clocking blocks, a
// parameterised interface whose virtual type is specialised, driver and monitor classes that
// drive and sample through vif.cb, wait on @(vif.cb) and ##, a program that starts them and
// ends the run, and arrays of virtual interfaces handed out from a module.
interface vca_bus_if #(parameter int AW = 16, DW = 32) (input bit clk);
  logic          rst_n;
  logic          sel, en, wr, rdy, err;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;

  clocking mcb @(posedge clk);
    default input #1step output #2;
    output sel, en, wr, addr, wdata;
    input  rdy, err, rdata;
    input  #0 negedge_rst = rst_n;
  endclocking

  clocking scb @(posedge clk);
    default input #1 output negedge;
    input  sel, en, wr, addr, wdata;
    output rdy, err, rdata;
  endclocking

  clocking pcb @(negedge clk);
    input #1step sel, en, rdy;
    input #3 addr;
    inout wr;
  endclocking

  modport master (clocking mcb, output rst_n);
  modport slave (clocking scb, input rst_n);
  modport passive (clocking pcb, import is_idle);

  function automatic bit is_idle();
    return !sel && !en;
  endfunction

  task automatic wait_cycles(int n);
    repeat (n) @(mcb);
  endtask
endinterface

package vca_pkg;
  typedef virtual vca_bus_if #(16, 32) vca_vif_t;
  typedef virtual vca_bus_if #(.AW(16), .DW(32)).master vca_mvif_t;
  typedef virtual vca_bus_if #(16, 32).passive vca_pvif_t;

  class vca_txn;
    rand bit        wr;
    rand bit [15:0] addr;
    rand bit [31:0] data;
    bit             err;
    constraint c_addr { addr[1:0] == 0; }
    function string show();
      return $sformatf("%s %04h=%08h%s", wr ? "W" : "R", addr, data, err ? " ERR" : "");
    endfunction
  endclass

  class vca_driver;
    vca_mvif_t vif;
    mailbox #(vca_txn) req_mb;
    int unsigned timeout = 20;

    function new(vca_mvif_t vif, mailbox #(vca_txn) mb);
      this.vif = vif;
      this.req_mb = mb;
    endfunction

    task reset_bus();
      vif.mcb.sel <= 0;
      vif.mcb.en <= 0;
      vif.rst_n <= 0;
      repeat (3) @(vif.mcb);
      vif.rst_n <= 1;
    endtask

    task drive(vca_txn t);
      int unsigned waited;
      @(vif.mcb);
      vif.mcb.sel <= 1;
      vif.mcb.wr <= t.wr;
      vif.mcb.addr <= t.addr;
      if (t.wr) vif.mcb.wdata <= t.data;
      @(vif.mcb) vif.mcb.en <= 1;
      while (vif.mcb.rdy !== 1'b1) begin
        if (++waited > timeout) begin
          $error("no ready for %s", t.show());
          break;
        end
        @(vif.mcb);
      end
      if (!t.wr) t.data = vif.mcb.rdata;
      t.err = vif.mcb.err;
      vif.mcb.sel <= 0;
      vif.mcb.en <= 0;
    endtask

    task run();
      vca_txn t;
      reset_bus();
      forever begin
        req_mb.get(t);
        drive(t);
      end
    endtask
  endclass

  class vca_monitor;
    vca_pvif_t vif;
    mailbox #(vca_txn) seen;
    int unsigned idle_cycles;

    function new(vca_pvif_t vif);
      this.vif = vif;
      seen = new(8);
    endfunction

    task run();
      forever begin
        @(vif.pcb);
        if (vif.is_idle()) idle_cycles++;
        else if (vif.pcb.sel && vif.pcb.en && vif.pcb.rdy) begin
          vca_txn t = new;
          t.addr = vif.pcb.addr;
          t.wr = vif.pcb.wr;
          void'(seen.try_put(t));
        end
      end
    endtask
  endclass

  class vca_responder;
    virtual vca_bus_if.slave vif;
    bit [31:0] mem [bit [15:0]];
    int unsigned latency = 1;

    task run();
      forever begin
        @(vif.scb iff vif.scb.sel && vif.scb.en);
        repeat (latency) @(vif.scb);
        vif.scb.rdy <= 1;
        vif.scb.err <= vif.scb.addr[15];
        if (vif.scb.wr) mem[vif.scb.addr] = vif.scb.wdata;
        else vif.scb.rdata <= mem.exists(vif.scb.addr) ? mem[vif.scb.addr] : 32'hdead_beef;
        @(vif.scb) vif.scb.rdy <= 0;
      end
    endtask
  endclass
endpackage

program automatic vca_test (vca_bus_if.master m, vca_bus_if.passive p, vca_bus_if.slave s);
  import vca_pkg::*;
  mailbox #(vca_txn) mb = new;
  vca_driver drv;
  vca_monitor mon;
  vca_responder rsp;

  initial begin
    drv = new(m, mb);
    mon = new(p);
    rsp = new;
    rsp.vif = s;
    fork
      drv.run();
      mon.run();
      rsp.run();
    join_none
    repeat (10) begin
      vca_txn t = new;
      if (!t.randomize() with { addr < 16'h100; }) $fatal(1, "randomize");
      mb.put(t);
    end
    wait (mb.num() == 0);
    m.wait_cycles(5);
    repeat (4) @(m.mcb);
    $display("idle cycles %0d, seen %0d", mon.idle_cycles, mon.seen.num());
    $finish;
  end

  final $display("test ended at %t", $realtime);
endprogram

module vca_tb;
  bit clk;
  always #5 clk = ~clk;
  vca_bus_if #(16, 32) bus (clk);
  vca_bus_if #(16, 32) side [2] (clk);
  vca_test t (bus, bus, bus);

  default clocking tb_cb @(posedge clk); endclocking

  virtual vca_bus_if #(16, 32) side_vif [2];
  initial begin
    side_vif[0] = side[0];
    side_vif[1] = side[1];
    foreach (side_vif[i]) side_vif[i].rst_n = 0;
    ##2;
    side_vif[1].mcb.sel <= 1;
    @(side_vif[1].mcb) side_vif[1].mcb.sel <= 0;
  end
endmodule
