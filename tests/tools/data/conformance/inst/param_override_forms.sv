module ip_leaf #(parameter int W = 4, parameter type T = logic, parameter string NAME = "leaf", localparam int D = W * 2) (
  input T [W-1:0] a, output T [W-1:0] y);
  assign y = a;
endmodule
module ip_forms (input logic [7:0] a, output logic [7:0] y1, y2, y3, y4);
  ip_leaf #(8) u1 (.a(a), .y(y1));
  ip_leaf #(.W(8), .T(logic), .NAME("u2")) u2 (.a, .y(y2));
  ip_leaf #(.W(8), .NAME()) u3 (.*, .y(y3));
  ip_leaf #(8, logic, "u4") u4 (a, y4);
  wire [3:0] unused;
  ip_leaf u5 (.a(a[3:0]), .y(unused));
  ip_leaf #(4) u_arr [1:0] (.a(a), .y());
endmodule
module ip_defparam_top;
  logic [3:0] x, z;
  ip_leaf u (.a(x), .y(z));
  defparam u.NAME = "over";
endmodule
