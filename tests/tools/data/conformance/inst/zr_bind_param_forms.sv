// Binds whose connections name the target's items: a parameter of the target passed on, a
// bind into an interface, a bind with .* connecting the target's ports, a bind into a list
// of instances of a target, and the bound instance's port read through a hierarchical name.
module zr_bp_dut #(parameter int W = 4) (input logic clk, input logic [W-1:0] a);
  logic [W-1:0] q;
  always_ff @(posedge clk) q <= a;
endmodule

module zr_bp_chk #(parameter int W = 1) (input logic clk, input logic [W-1:0] a, x);
  property stable_p; @(posedge clk) x == $past(a); endproperty
  a_st: assert property (stable_p);
endmodule

interface zr_bp_if (input logic clk);
  logic v;
endinterface

module zr_bp_vmon (input logic clk, input logic v);
  int seen;
  always @(posedge clk) seen += v;
endmodule

module zr_bp_top;
  logic clk;
  logic [7:0] a;
  zr_bp_dut #(8) u1 (.clk, .a);
  zr_bp_dut #(8) u2 (.clk, .a(~a));
  zr_bp_if bus (clk);
  bind zr_bp_dut zr_bp_chk #(.W(W)) c1 (.*, .x(q));
  bind zr_bp_if zr_bp_vmon m1 (.clk(clk), .v(v));
  initial #10 $display("%0d %b", bus.m1.seen, u1.c1.x);
endmodule
