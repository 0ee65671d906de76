// Real operands in every operator that takes them: arithmetic, power, unary, logical,
// implication, relational, equality, ?:, inside, increments and compound assignments,
// and mixed with integers, enums and 4-state vectors.
module zt_ex_real_operators;
  typedef enum {ONE = 1, TWO} n_e;
  real a = 1.5, b = -2.0, c;
  shortreal s = 0.25;
  int i = 3;
  logic [7:0] v = 8'd10;
  n_e e = TWO;
  bit t;
  initial begin
    c = a + b - a * b / 2 ** a;
    c = -a + (+b) + a ** -1;
    c = i ** 0.5 + v / 4.0 + e * a;
    t = !a || (b && i);
    t = (a > b) -> (b < 0.0);
    t = (a <= b) <-> (a >= b);
    t = a == b || a != 1.5 || s == 0.25;
    c = t ? a : i;
    c = (a < 0) ? -a : a;
    t = a inside {[0.0:2.0], 3.5};
    a++;
    --b;
    c += i;
    c -= v;
    c *= 1.5;
    c /= e;
    s = s * a + i;
    i = a * v;
    v = b + 20;
  end
endmodule
