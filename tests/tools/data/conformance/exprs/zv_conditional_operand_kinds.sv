// Conditional operators whose operands are reals and integers mixed, strings, class handles
// of a common base and null, unpacked structs of one type, enums, and x conditions on vectors.
module zv_cok_top;
  class base; endclass
  class d1 extends base; endclass
  typedef struct { int a; } s_t;
  typedef enum {P, Q} e_t;
  base b;
  d1 h = new;
  s_t s1 = '{1}, s2 = '{2}, s3;
  e_t e;
  real r;
  string s;
  logic c = 1'bx;
  logic [3:0] v;
  initial begin
    r = c ? 1 : 2.5;
    s = (r > 1) ? "big" : "small";
    b = (r > 0) ? h : null;
    s3 = c ? s1 : s2;
    e = (s == "big") ? P : Q;
    v = c ? 4'b1100 : 4'b1010;
    v = c ? (c ? 4'd1 : 4'd2) : 4'd3;
    $display("%f %s %0d %s %b", r, s, s3.a, e.name(), v);
  end
endmodule
