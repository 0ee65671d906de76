// Every binary and unary operator once, including logical implication and equivalence,
// wildcard equality, case equality, power with signed and unsigned operands, and shifts.
module ex_every_op;
  logic [7:0] a, b, y;
  logic signed [7:0] sa, sb, sy;
  bit t;
  int i;
  real r;
  initial begin
    y = a + b; y = a - b; y = a * b; y = a / b; y = a % b; y = a ** 2;
    sy = sa ** -1; sy = sa ** sb; r = 2.0 ** 0.5; i = -2 ** 3; i = (-2) ** 3;
    y = a & b; y = a | b; y = a ^ b; y = a ^~ b; y = a ~^ b;
    y = ~a; y = -a; y = +a; t = !a;
    t = &a; t = ~&a; t = |a; t = ~|a; t = ^a; t = ~^a; t = ^~a;
    y = a << 2; y = a >> 2; sy = sa <<< 1; sy = sa >>> 1;
    t = a < b; t = a <= b; t = a > b; t = a >= b;
    t = a == b; t = a != b; t = a === b; t = a !== b; t = a ==? b; t = a !=? 8'b1x0z_????;
    t = a && b; t = a || b; t = a -> b; t = a <-> b;
    y = t ? a : b;
    y = {a[3:0], b[7:4]};
    y = {2{a[3:0]}};
  end
endmodule
