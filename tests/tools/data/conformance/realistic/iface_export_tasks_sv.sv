// A bus model whose access tasks live in the targets: the interface declares them, the target
// modport exports them and the initiator modport imports them, each target module defines the
// task through its interface port (task port.name), and a fork-join task is declared extern
// in the interface so that every target connected contributes its own body.
interface iet_bus_if #(parameter int AW = 8, parameter int DW = 8) (input logic clk);
  logic [AW-1:0] addr;
  logic [DW-1:0] data;
  logic          req;

  modport target (input addr, req, clk, output data,
                  export task read(input logic [AW-1:0] a, output logic [DW-1:0] d),
                  export task write(input logic [AW-1:0] a, input logic [DW-1:0] d));
  modport initiator (output addr, req, input data, clk,
                     import task read(input logic [AW-1:0] a, output logic [DW-1:0] d),
                     import task write(input logic [AW-1:0] a, input logic [DW-1:0] d));

  extern forkjoin task probe(input logic [AW-1:0] a, output bit hit);
endinterface

module iet_ram #(parameter int AW = 8, parameter int DW = 8, parameter logic [AW-1:0] BASE = '0,
                 parameter int SIZE = 16)
  (iet_bus_if.target port);
  logic [DW-1:0] mem [SIZE];
  int unsigned reads, writes;

  function automatic bit mine(input logic [AW-1:0] a);
    return a >= BASE && a < BASE + SIZE;
  endfunction

  task port.read(input logic [AW-1:0] a, output logic [DW-1:0] d);
    @(posedge port.clk);
    d = mine(a) ? mem[a - BASE] : 'z;
    reads++;
  endtask

  task port.write(input logic [AW-1:0] a, input logic [DW-1:0] d);
    @(posedge port.clk);
    if (mine(a)) mem[a - BASE] = d;
    writes++;
  endtask

  task port.probe(input logic [AW-1:0] a, output bit hit);
    hit = mine(a);
  endtask

  always_ff @(posedge port.clk)
    if (port.req && mine(port.addr)) port.data <= mem[port.addr - BASE];
endmodule

module iet_cpu #(parameter int AW = 8, parameter int DW = 8) (iet_bus_if.initiator port);
  logic [DW-1:0] v;
  initial begin
    port.req  = 1'b0;
    port.addr = '0;
    port.write(8'h03, 8'hA5);
    port.read(8'h03, v);
    if (v !== 8'hA5) $error("read back %h", v);
    port.addr = 8'h03;
    port.req  = 1'b1;
    @(posedge port.clk);
    port.req  = 1'b0;
  end
endmodule

module iet_top;
  logic clk = 1'b0;
  always #5 clk = ~clk;

  iet_bus_if #(.AW(8), .DW(8)) bus (.clk);
  iet_ram #(.BASE(8'h00), .SIZE(16)) u_ram (.port(bus));
  iet_cpu u_cpu (.port(bus));

  initial begin
    bit hit;
    #1 bus.probe(8'h05, hit);
    $display("probe hit %0b", hit);
  end
endmodule
