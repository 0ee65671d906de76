// Modport expressions, bind to an instance path and to a module with instance list, an extern
// module and its body with .* ports, timeunit and timeprecision in a module and a nested module.
interface z5_bus_if; logic [7:0] data; logic v;
  modport lo (input .d(data[3:0]), output v);
  modport hi (input .d(data[7:4]));
endinterface
module z5_tgt (input logic clk, input logic a); endmodule
module z5_prop_chk (input logic clk, input logic a); endmodule
module z5_top; logic clk, a; z5_tgt t1 (clk, a); z5_tgt t2 (clk, a); endmodule
bind z5_top.t1 z5_prop_chk pc (.clk(clk), .a(a));
bind z5_tgt: t2 z5_prop_chk pc2 (.clk(clk), .a(a));
extern module z5_ext (input logic a, output logic b);
module z5_ext (.*); assign b = a; endmodule
module z5_outer;
  timeunit 1ns; timeprecision 1ps;
  module z5_inner; timeunit 10ns / 1ns; endmodule
  z5_inner i ();
endmodule
