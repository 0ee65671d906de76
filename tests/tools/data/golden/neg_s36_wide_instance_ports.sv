// hdlx2: -m sv2017 --var-usage
// The connection checks of a unit of many ports, whose formals are looked up by name through
// a table: the same faults as for a few ports, and the first of a repeated name.
module s36_wide_leaf(input logic p0, input logic p1, input logic p2, input logic p3, input logic p4, input logic p5, input logic p6, input logic p7, input logic p8, input logic p9, input logic p10, input logic p11, input logic p12, input logic p13, input logic p14, input logic p15, input logic p16, input logic p17, input logic p18, input logic p19);
endmodule
module s36_wide_repeat(a, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q);
  input a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q;
endmodule
module neg_s36_wide_instance_ports;
  logic a, b;
  s36_wide_leaf clean(.p0(a), .p1(a), .p2(a), .p3(a), .p4(a), .p5(a), .p6(a), .p7(a), .p8(a), .p9(a), .p10(a), .p11(a), .p12(a), .p13(a), .p14(a), .p15(a), .p16(a), .p17(a), .p18(a), .p19(a));
  s36_wide_leaf twice(.p0(a), .p19(b), .p0(b));
  s36_wide_leaf unknown(.p0(a), .p20(b));
  s36_wide_leaf other_case(.p0(a), .P1(b));
  s36_wide_repeat repeat_named(.a(a), .q(b), .a(b));
endmodule
