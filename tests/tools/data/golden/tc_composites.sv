// Concatenations and assignment patterns that do not fit what they are compared with.
module tc_composites;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
  typedef struct { logic [3:0] a; logic [3:0] b; } upair_t;
  logic [3:0] a, b;
  logic [7:0] w;
  bit one;
  pair_t p;
  upair_t u;
  real r;
  initial begin
    if (w == {r, a}) ;
    if (w == {5, a}) ;
    if (w == {'1, a}) ;
    if (u == '{a: 1}) ;
    if (u == '{1, 2, 3}) ;
    if (one == '{1, 2}) ;
    if (p == '{a: 1, default: 0}) ;
    if ({a, b} == u) ;
  end
endmodule
