// Hierarchy corners: port expressions joining and slicing nets, implicit .name and .*
// with explicit overrides, $root and upward names, a nested module, defparam into an
// instance array, and bind to a list of instances.
module hpb_leaf #(parameter int P = 1) (input logic [1:0] i, output logic o);
  assign o = ^i ^ P[0];
endmodule
module hpb_split (.a({x, y}), .b(z[1:0]), .c());
  input logic x, y;
  input logic [3:0] z;
  wire c;
endmodule
module hpb_chk (input logic o);
  always_comb assert (o !== 1'bx);
endmodule
module hpb_top;
  logic [1:0] i;
  logic o, x, y;
  logic [3:0] z;
  hpb_leaf #(2) u0 (.*);
  hpb_leaf u1 (.i, .o());
  hpb_leaf arr [1:0] (.i(i), .o());
  defparam arr[1].P = 3;
  hpb_split s (.a({x, y}), .b(z[1:0]), .c());
  module hpb_inner;
    wire up = hpb_top.o;
    wire root = $root.hpb_top.x;
  endmodule
  hpb_inner n ();
  bind hpb_leaf: u0, u1 hpb_chk c (.o);
endmodule
