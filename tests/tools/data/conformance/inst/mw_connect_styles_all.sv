// One child connected in each style: by order with an expression and a blank, by name with
// expressions and an empty name, by .name, by .* with named overrides, with parameters
// overridden by order and by name, an instance array over vectors, and several instances in
// one statement.
module mw_cs_child #(parameter int W = 4, parameter bit INV = 0) (input logic [W-1:0] a, b, output logic [W-1:0] y, output logic z);
  assign y = INV ? ~(a & b) : a & b;
  assign z = ^y;
endmodule

module mw_connect_styles_all (input logic [3:0] a, b, output logic [3:0] y, output logic z);
  logic [3:0] y1, y2, y3, y4;
  logic z1, z2, z3;
  logic [7:0] a8, b8, y8;
  logic [1:0] zz;
  mw_cs_child u_ord (a, b ^ 4'h1, y1, );
  mw_cs_child #(4, 1) u_ordp (.a(a), .b(b), .y(y2), .z());
  mw_cs_child #(.INV(1), .W(4)) u_named (.y(y3), .z(z1), .b(~b), .a({a[1:0], a[3:2]}));
  mw_cs_child u_dot (.a, .b, .y, .z);
  mw_cs_child #(.W(4)) u_star (.*, .y(y4), .z(z2));
  mw_cs_child u_arr [1:0] (.a(a8), .b(b8), .y(y8), .z(zz));
  mw_cs_child u_m1 (a, b, , z3), u_m2 (.a(b), .b(a), .y(), .z());
endmodule
