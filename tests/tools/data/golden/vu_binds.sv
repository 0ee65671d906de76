// hdlx2: -m sv2017 --var-usage
// A bound instantiation is analysed in the scope of its target: '.name' finds the target's
// signals (the binding module has none), and a port of the bound unit left unconnected is
// reported there. A bind of an instance path is not supported for synthesis.
module checker_unit(input logic req, input logic gnt, input logic c);
  wire unused = req & gnt;
endmodule
module target(input logic clk, input logic req);
  logic gnt;
  assign gnt = req;
endmodule
module top(input logic clk, input logic req);
  target t(.clk, .req);
endmodule
module binder;
  bind target checker_unit chk(.req, .gnt);
  bind target checker_unit chk2(.req, .gnt, .c(clk));
  bind target checker_unit chk3(.req, .gnt, .c);
  bind top.t checker_unit chk4(.req, .gnt, .c(clk));
endmodule
