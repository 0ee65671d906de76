// A register block on a simple request/response bus described by an interface: modports for
// the host and the device side, clocking blocks for a bench, and the device's flops written
// in always_ff @(posedge bus.clk) through the modport port.
interface kr_rr_bus #(parameter int AW = 8, parameter int DW = 32) (input logic clk, input logic rst_n);
  logic          req;
  logic          wr;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic          ack;
  logic [DW-1:0] rdata;
  logic          err;

  clocking host_cb @(posedge clk);
    default input #1step output #0;
    output req, wr, addr, wdata;
    input  ack, rdata, err;
  endclocking

  clocking mon_cb @(posedge clk);
    input req, wr, addr, wdata, ack, rdata, err;
  endclocking

  modport host   (input clk, rst_n, ack, rdata, err, output req, wr, addr, wdata);
  modport device (input clk, rst_n, req, wr, addr, wdata, output ack, rdata, err);
  modport tb     (clocking host_cb, input rst_n);
  modport watch  (clocking mon_cb);

  function automatic logic beat();
    return req && ack;
  endfunction
endinterface

module kr_rr_regfile #(parameter int NREGS = 8) (
  kr_rr_bus.device bus,
  output logic [31:0] ctrl,
  input  logic [31:0] status
);
  localparam int IW = $clog2(NREGS);
  logic [31:0] regs [NREGS];
  wire  [IW-1:0] idx = bus.addr[IW+1:2];
  wire  in_range = bus.addr[7:2] < NREGS && bus.addr[1:0] == 2'b00;

  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      bus.ack   <= 1'b0;
      bus.err   <= 1'b0;
      bus.rdata <= '0;
      foreach (regs[i]) regs[i] <= '0;
    end else begin
      bus.ack <= bus.req && !bus.ack;
      bus.err <= bus.req && !bus.ack && !in_range;
      if (bus.req && !bus.ack) begin
        if (bus.wr && in_range && idx != 1) regs[idx] <= bus.wdata;
        bus.rdata <= !in_range ? 32'hdead_beef : (idx == 1) ? status : regs[idx];
      end
    end
  end

  assign ctrl = regs[0];
endmodule

module kr_rr_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [31:0] status,
  output logic [31:0] ctrl
);
  kr_rr_bus #(.AW(8)) bus (.clk(clk), .rst_n(rst_n));
  kr_rr_regfile #(.NREGS(4)) u_regs (.bus(bus.device), .ctrl(ctrl), .status(status));
endmodule

program automatic kr_rr_test (kr_rr_bus.tb bus);
  task write(input logic [7:0] a, input logic [31:0] d);
    bus.host_cb.req   <= 1'b1;
    bus.host_cb.wr    <= 1'b1;
    bus.host_cb.addr  <= a;
    bus.host_cb.wdata <= d;
    @(bus.host_cb iff bus.host_cb.ack);
    bus.host_cb.req <= 1'b0;
    @(bus.host_cb);
  endtask

  task read(input logic [7:0] a, output logic [31:0] d, output logic e);
    bus.host_cb.req  <= 1'b1;
    bus.host_cb.wr   <= 1'b0;
    bus.host_cb.addr <= a;
    @(bus.host_cb iff bus.host_cb.ack);
    d = bus.host_cb.rdata;
    e = bus.host_cb.err;
    bus.host_cb.req <= 1'b0;
    @(bus.host_cb);
  endtask

  initial begin
    logic [31:0] v;
    logic        e;
    bus.host_cb.req <= 1'b0;
    wait (bus.rst_n);
    repeat (2) @(bus.host_cb);
    write(8'h00, 32'h0000_00a5);
    read(8'h00, v, e);
    if (v !== 32'h0000_00a5 || e) $error("ctrl read back %h err %b", v, e);
    read(8'h40, v, e);
    if (!e) $error("no error for an address out of range");
  end
endprogram

module kr_rr_bench;
  logic clk = 1'b0, rst_n = 1'b0;
  logic [31:0] ctrl;
  always #5 clk = ~clk;
  initial #22 rst_n = 1'b1;

  kr_rr_bus bus (.clk(clk), .rst_n(rst_n));
  kr_rr_regfile #(.NREGS(4)) dut (.bus(bus), .ctrl(ctrl), .status(32'h1234_5678));
  kr_rr_test test (.bus(bus));

  default clocking cb @(posedge clk); endclocking
endmodule
