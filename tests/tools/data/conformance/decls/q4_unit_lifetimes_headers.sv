// Unit headers with every lifetime and header part: an automatic interface and a static
// program, imports before and after the parameter list, an empty parameter list, and time
// units given as one declaration with a precision, as two in either order.
package q4_uh_pkg;
  localparam int W = 4;
  typedef logic [W-1:0] word_t;
endpackage
interface automatic q4_uh_ifc import q4_uh_pkg::*; #() (input logic clk);
  timeprecision 1ps;
  timeunit 1ns;
  word_t data;
endinterface : q4_uh_ifc
program static q4_uh_prg import q4_uh_pkg::word_t, q4_uh_pkg::W; (input word_t w);
  timeunit 100ps / 10fs;
  initial #1.5 $display("%0d %0d", w, W);
endprogram
module static q4_uh_leaf import q4_uh_pkg::*; #(parameter int D = W) (output word_t q);
  timeunit 1us;
  timeprecision 1ns;
  assign #(0.25) q = word_t'(D);
endmodule
module automatic q4_uh_top;
  logic clk;
  q4_uh_pkg::word_t q;
  q4_uh_ifc u_i (.clk);
  q4_uh_leaf #(.D(3)) u_l (.q);
  q4_uh_prg u_p (.w(q));
endmodule
