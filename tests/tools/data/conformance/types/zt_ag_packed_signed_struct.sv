// A packed signed struct is an integral signed value: arithmetic, comparison, shifts and
// part-selects over it, and assignment from integers.
module zt_ag_packed_signed_struct;
  typedef struct packed signed {
    logic [3:0] hi;
    logic [3:0] lo;
  } pair_t;
  typedef struct packed {
    pair_t a;
    bit    flag;
  } outer_t;
  pair_t p = -8'sd3, q;
  outer_t o;
  int i;
  initial begin
    q = p + 1;
    i = p;                      // sign-extends
    q = p >>> 1;
    if (p < 0) q = -p;
    q.hi = p.lo;
    q[7:4] = 4'hf;
    o.a = q;
    o = {q, 1'b1};
    i = o.a.hi + o[8:5];
    q = pair_t'(i);
    q = '{hi: 4'h1, lo: 4'h2};
    i = $bits(outer_t) + $signed(o.a);
  end
endmodule
