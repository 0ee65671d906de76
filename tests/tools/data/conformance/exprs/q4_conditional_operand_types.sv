// The conditional operator over operands of every type: a real and an integer, two strings,
// two structs of one type, two unpacked arrays, a class handle and null, enums of one type,
// an unbased literal and a sized one, and nested conditionals mixing them.
module q4_cot_top;
  typedef struct { int a; byte b; } rec_t;
  typedef enum { E0, E1, E2 } e_t;
  class obj;
    int v;
  endclass
  bit c, d;
  real r;
  string s, s1 = "x", s2 = "y";
  rec_t ra, rb, rr;
  int aa [2], ab [2], ar [2];
  obj h1, h;
  e_t e, e1;
  logic [7:0] v;
  initial begin
    r = c ? 1.5 : 2;
    s = c ? s1 : "lit";
    s = d ? "a" : "b";
    rr = c ? ra : rb;
    ar = c ? aa : ab;
    h = c ? h1 : null;
    e = c ? e1 : E0;
    v = c ? 'x : 8'h1;
    v = c ? '1 : d ? '0 : 8'h5A;
    r = c ? (d ? 1 : 2.5) : 3;
  end
endmodule
