// Modules, a UDP with a sequential table, directives and specify blocks.
`timescale 1ns/1ps
`celldefine
module cell_and (a, b, y);
  input a, b;
  output y;
  and #1 g1 (y, a, b);
  specify
    (a => y) = (1.0, 2.0);
    (b *> y) = 3;
    if (a) (posedge b => (y +: a)) = 1;
    $setup(a, posedge b, 2);
    $hold(posedge b, a, 1);
  endspecify
endmodule
`endcelldefine

`default_nettype none
module uses_none (input wire clk, input wire d, output reg q);
  always @(posedge clk) q <= d;
endmodule
`default_nettype wire

primitive udp_dff (q, clk, d);
  output q;
  reg q;
  input clk, d;
  table
    (01) 0 : ? : 0;
    (01) 1 : ? : 1;
    (0?) 1 : 1 : 1;
    (?0) ? : ? : -;
    ? (??) : ? : -;
  endtable
endprimitive

primitive udp_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive

module top (p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, y);
  input p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15;
  output [3:0] y;
  wire (strong0, weak1) #5 w = p0;
  wire [7:0] bus;
  trireg (large) tr;
  parameter real R = 1.5e3, S = 100.0;
  localparam [7:0] L = 8'hA5;
  assign (strong0, weak1) #5 y[0] = p1;
  assign y[3:1] = {p2, p3 & p4, ~p5};
  assign bus = {4{p6, p7}};
  cell_and u1 (.a(p8), .b(p9), .y());
  cell_and u2 (p10, p11, );
  udp_mux u3 (tr, p12, p13, p14);
  defparam u1.X = 1;
  initial begin
    #10 $display("%m %d", L);
    #(1.5) $finish;
  end
endmodule

// Ports named apart from the nets they connect, and tasks without statements.
module named_ports (.d(din), .q({qa, qb}));
  input din;
  output qa, qb;
  assign qa = din;
  assign qb = ~din;
  task t_empty;
  endtask
  task t_decl_only;
    integer i;
  endtask
endmodule
