module ol_expr_realmix;
  real a, b, c;
  integer i;
  reg [7:0] r8;
  initial begin
    a = 3.0; b = 0.5;
    c = a > b ? a : b;
    if (c != 3.0) $display("FAILED real conditional");
    c = 1 ? 2 : 2.5;
    if (c != 2.0) $display("FAILED conditional arms become real");
    i = -a;
    if (i !== -3) $display("FAILED negated real");
    c = a * i + 1;
    if (c != -8.0) $display("FAILED mixed arithmetic");
    if (!(a && b)) $display("FAILED logical operators on reals");
    if (!a == 1) $display("FAILED not of a real");
    r8 = -1.6;
    if (r8 !== 8'hFE) $display("FAILED negative real into an unsigned reg %h", r8);
    c = 10 / 4;
    if (c != 2.0) $display("FAILED integer division then conversion");
    c = 10 / 4.0;
    if (c != 2.5) $display("FAILED real division");
    c = 2 ** 0.5 * 2 ** 0.5;
    if (c < 1.99 || c > 2.01) $display("FAILED real power");
    $display("PASSED");
  end
endmodule
