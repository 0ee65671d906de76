// An AXI4 memory-mapped verification kit: a parameterised bus interface with clocking blocks
// for the manager and the subordinate, modports importing the interface's tasks and exporting
// a task the subordinate side provides, a class-based driver and monitor working through a
// virtual interface and its clocking block, burst address arithmetic in functions, a memory
// model subordinate, and a program running the traffic with cycle delays.
interface ax4_if #(parameter int AW = 32, parameter int DW = 64, parameter int IW = 4) (input logic aclk,
                                                                                       input logic aresetn);
  typedef logic [AW-1:0] addr_t;
  typedef logic [DW-1:0] data_t;
  typedef logic [DW/8-1:0] strb_t;
  typedef logic [IW-1:0] id_t;

  addr_t awaddr, araddr;
  logic [7:0] awlen, arlen;
  logic [2:0] awsize, arsize;
  logic [1:0] awburst, arburst;
  id_t awid, arid, bid, rid;
  logic awvalid, awready, arvalid, arready;
  data_t wdata, rdata;
  strb_t wstrb;
  logic wlast, wvalid, wready, rlast, rvalid, rready;
  logic [1:0] bresp, rresp;
  logic bvalid, bready;

  clocking mcb @(posedge aclk);
    default input #1step output #1;
    output awaddr, awlen, awsize, awburst, awid, awvalid, wdata, wstrb, wlast, wvalid, bready;
    output araddr, arlen, arsize, arburst, arid, arvalid, rready;
    input awready, wready, bid, bresp, bvalid, arready, rid, rdata, rresp, rlast, rvalid;
  endclocking

  clocking scb @(posedge aclk);
    input awaddr, awlen, awsize, awburst, awid, awvalid, wdata, wstrb, wlast, wvalid, bready;
    input araddr, arlen, arsize, arburst, arid, arvalid, rready;
    output awready, wready, bid, bresp, bvalid, arready, rid, rdata, rresp, rlast, rvalid;
  endclocking

  task automatic wait_reset();
    @(posedge aclk iff aresetn);
  endtask

  task automatic idle_manager();
    mcb.awvalid <= 1'b0;
    mcb.wvalid <= 1'b0;
    mcb.arvalid <= 1'b0;
    mcb.bready <= 1'b1;
    mcb.rready <= 1'b1;
  endtask

  // The subordinate side supplies how it answers a read of one beat.
  extern task automatic read_beat(input addr_t addr, output data_t data);

  modport manager (clocking mcb, import wait_reset, import idle_manager, input aclk, aresetn);
  modport subordinate (clocking scb, import wait_reset, export read_beat, input aclk, aresetn);
  modport monitor (input aclk, aresetn, awaddr, awvalid, awready, wvalid, wready, wlast, bvalid, bready);
endinterface

package ax4_pkg;
  typedef enum logic [1:0] {FIXED = 2'b00, INCR = 2'b01, WRAP = 2'b10} burst_e;

  function automatic longint unsigned beat_addr(input longint unsigned start, input int beat, input int size_log2,
                                                input burst_e kind, input int len);
    longint unsigned bytes = 1 << size_log2;
    longint unsigned span = bytes * (len + 1);
    longint unsigned aligned = start & ~(bytes - 1);
    unique case (kind)
      FIXED: return start;
      INCR:  return beat == 0 ? start : aligned + beat * bytes;
      WRAP: begin
        longint unsigned base = start & ~(span - 1);
        return base + ((start - base + beat * bytes) % span);
      end
      default: return start;
    endcase
  endfunction

  class ax4_txn #(int AW = 32, int DW = 64);
    rand bit [AW-1:0] addr;
    rand bit [7:0] len;
    rand burst_e kind;
    rand bit [DW-1:0] data [];
    bit write;
    constraint c_len { len inside {[0:15]}; data.size() == len + 1; }
    constraint c_wrap { kind == WRAP -> len inside {1, 3, 7, 15}; kind != 2'b11; }
    constraint c_4k { (addr & 12'hfff) + (len + 1) * (DW / 8) <= 4096; }
    function string sprint();
      return $sformatf("%s %h len %0d %s", write ? "W" : "R", addr, len, kind.name());
    endfunction
  endclass

  class ax4_driver #(int AW = 32, int DW = 64, int IW = 4);
    typedef ax4_txn #(AW, DW) txn_t;
    virtual ax4_if #(AW, DW, IW).manager vif;
    mailbox #(txn_t) todo = new();
    int sent;

    function new(virtual ax4_if #(AW, DW, IW).manager vif);
      this.vif = vif;
    endfunction

    task run();
      txn_t t;
      vif.wait_reset();
      vif.idle_manager();
      forever begin
        todo.get(t);
        if (t.write) write_burst(t);
        else read_burst(t);
        sent++;
      end
    endtask

    protected task write_burst(txn_t t);
      vif.mcb.awaddr <= t.addr;
      vif.mcb.awlen <= t.len;
      vif.mcb.awsize <= 3'($clog2(DW / 8));
      vif.mcb.awburst <= t.kind;
      vif.mcb.awvalid <= 1'b1;
      @(vif.mcb iff vif.mcb.awready);
      vif.mcb.awvalid <= 1'b0;
      foreach (t.data[i]) begin
        vif.mcb.wdata <= t.data[i];
        vif.mcb.wstrb <= '1;
        vif.mcb.wlast <= i == t.len;
        vif.mcb.wvalid <= 1'b1;
        @(vif.mcb iff vif.mcb.wready);
      end
      vif.mcb.wvalid <= 1'b0;
      @(vif.mcb iff vif.mcb.bvalid);
      if (vif.mcb.bresp != 2'b00) $error("write response %b for %s", vif.mcb.bresp, t.sprint());
    endtask

    protected task read_burst(txn_t t);
      int beat = 0;
      vif.mcb.araddr <= t.addr;
      vif.mcb.arlen <= t.len;
      vif.mcb.arburst <= t.kind;
      vif.mcb.arvalid <= 1'b1;
      @(vif.mcb);
      wait (vif.mcb.arready);
      vif.mcb.arvalid <= 1'b0;
      do begin
        @(vif.mcb iff vif.mcb.rvalid);
        t.data[beat++] = vif.mcb.rdata;
      end while (!vif.mcb.rlast);
    endtask
  endclass
endpackage

module ax4_mem_sub #(parameter int AW = 32, parameter int DW = 64, parameter int IW = 4, parameter int WORDS = 1024) (
  ax4_if.subordinate bus
);
  import ax4_pkg::*;
  logic [DW-1:0] mem [WORDS];

  task automatic bus.read_beat(input logic [AW-1:0] addr, output logic [DW-1:0] data);
    data = mem[(addr / (DW / 8)) % WORDS];
  endtask

  initial begin
    longint unsigned a;
    int beats;
    bus.wait_reset();
    forever begin
      bus.scb.awready <= 1'b1;
      @(bus.scb iff bus.scb.awvalid);
      bus.scb.awready <= 1'b0;
      a = bus.scb.awaddr;
      beats = int'(bus.scb.awlen) + 1;
      bus.scb.wready <= 1'b1;
      for (int i = 0; i < beats; i++) begin
        @(bus.scb iff bus.scb.wvalid);
        mem[(beat_addr(a, i, $clog2(DW / 8), burst_e'(bus.scb.awburst), beats - 1) / (DW / 8)) % WORDS] = bus.scb.wdata;
      end
      bus.scb.wready <= 1'b0;
      bus.scb.bresp <= 2'b00;
      bus.scb.bvalid <= 1'b1;
      @(bus.scb iff bus.scb.bready);
      bus.scb.bvalid <= 1'b0;
    end
  end
endmodule

module ax4_watch (ax4_if.monitor m, output int bursts);
  initial bursts = 0;
  always @(posedge m.aclk) if (m.aresetn && m.wvalid && m.wready && m.wlast) bursts++;
  a_aw_hold: assert property (@(posedge m.aclk) disable iff (!m.aresetn) m.awvalid && !m.awready |=> m.awvalid);
endmodule

program automatic ax4_test (ax4_if.manager bus);
  import ax4_pkg::*;
  typedef ax4_driver #(32, 64, 4) drv_t;
  default clocking cb @(posedge bus.aclk);
  endclocking
  drv_t drv;

  initial begin
    drv = new(bus);
    fork
      drv.run();
    join_none
    repeat (8) begin
      drv_t::txn_t t = new();
      if (!t.randomize() with { write == 0 -> len < 4; }) $fatal(1, "randomize");
      t.write = $urandom_range(1);
      drv.todo.put(t);
    end
    ##200;
    $display("%0d bursts sent", drv.sent);
  end
endprogram

module ax4_tb;
  logic aclk = 0, aresetn = 0;
  int bursts;
  always #5 aclk = ~aclk;
  initial #23 aresetn = 1;
  ax4_if #(.AW(32), .DW(64), .IW(4)) bus (.aclk, .aresetn);
  ax4_mem_sub #(.WORDS(256)) sub (.bus(bus.subordinate));
  ax4_watch watch (.m(bus), .bursts);
  ax4_test test (.bus(bus.manager));
endmodule
