// Instantiations with each optional part: an empty parameter list, parameters given data
// types and '$', named parameters left empty, instance arrays of one and two dimensions,
// attributes on ordered and named connections, empty ordered positions, a wildcard after
// named connections, checker instances inside procedures, and several instances of one kind.
module q4_iof_leaf #(parameter int W = 2, parameter type T = logic, parameter int LIM = 4)
  (input T [W-1:0] a, input logic b, output logic y);
  assign y = ^a ^ b;
endmodule
module q4_iof_q #(parameter int DEPTH = 0) (input logic clk);
  int unsigned q [$:DEPTH];
endmodule
checker q4_iof_chk (logic c, logic v);
  a_v: assert property (@(posedge c) v);
endchecker
module q4_iof_top;
  logic [1:0] a;
  logic [3:0] wa;
  logic b, clk;
  logic y0, y1, y2, y3, y4;
  logic [1:0] ya;
  logic [5:0] yb;
  q4_iof_leaf #() u0 (a, b, y0);
  q4_iof_leaf #(.W(4), .T(bit), .LIM()) u1 (.a(wa), .b, .y(y1));
  q4_iof_leaf #(2, logic, 8) u2 ((* conn *) a, (* conn = 2 *) b, y2), u3 (.a, (* named *) .b(b), .y(y3));
  q4_iof_leaf u4 (.y(y4), .*);
  q4_iof_leaf u5 [1:0] (.a({2{a}}), .b(b), .y(ya));
  q4_iof_leaf u6 [1:0][0:2] (.a(a), .b(b), .y(yb));
  q4_iof_leaf #(.LIM($)) u7 (a, b, );
  q4_iof_q #(.DEPTH(3)) q0 (clk);
  q4_iof_q #(3) q1 (.clk);
  always @(posedge clk) begin
    q4_iof_chk c_in (clk, b);
  end
  initial q4_iof_chk c_init (clk, y0);
endmodule
