// Equality and case equality between aggregates and handles: packed structs against vectors
// of other widths, unpacked structs against each other and a pattern, base and derived class
// handles, a virtual interface and null, reals against integers, queues and dynamic arrays.
interface zv_aeq_if; logic v; endinterface
module zv_aeq_top;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } ps_t;
  typedef struct { int x; real y; } us_t;
  class base; endclass
  class der extends base; endclass
  ps_t ps = 8'h12;
  us_t s1, s2;
  base b;
  der d = new;
  virtual zv_aeq_if vi;
  real r = 2.0;
  int q1 [$] = {1}, q2 [$] = {1};
  int dyn1 [] = '{1}, dyn2 [] = '{2};
  int n;
  initial begin
    b = d;
    if (ps == 8'h12 && ps != 16'h0) n++;
    if (s1 == s2 || s1 != '{1, 2.0}) n++;
    if (b == d && d != null) n++;
    if (vi == null) n++;
    if (r == 2 && 2 != r) n++;
    if (q1 == q2 && dyn1 != dyn2) n++;
    if (ps === 8'h12 && s1 === s2) n++;
    $display("%0d", n);
  end
endmodule
