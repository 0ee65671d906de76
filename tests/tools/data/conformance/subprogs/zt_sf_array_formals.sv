// Arrays passed to formals of other array kinds with equivalent elements: fixed to
// dynamic and queue formals, queues to fixed formals, ranges that differ but sizes agree;
// struct and enum literals and null as actuals.
module zt_sf_array_formals;
  typedef struct { int a; int b; } pr_t;
  typedef enum {LO, HI} lv_t;
  class obj_c; int v; endclass
  int fx [0:3] = '{1, 2, 3, 4};
  int q [$] = {5, 6, 7, 8};
  int other [4];
  function automatic int sum_dyn(int d []); return d.sum(); endfunction
  function automatic int sum_q(int x [$]); return x.sum(); endfunction
  function automatic int sum_fx(int f [4]); return f.sum(); endfunction
  function automatic int sum_rev(int f [3:0]); return f[3] + f[0]; endfunction
  function automatic int pair(pr_t p); return p.a * p.b; endfunction
  function automatic int level(lv_t l); return l; endfunction
  function automatic int width(int w); return w; endfunction
  function automatic bit empty(obj_c o); return o == null; endfunction
  function automatic void fill(output int f [4]); f = '{default: 9}; endfunction
  int n;
  initial begin
    n = sum_dyn(fx) + sum_dyn(q) + sum_q(fx) + sum_fx(q) + sum_rev(fx);
    n += pair('{3, 4}) + pair('{a: 1, b: 2}) + level(HI) + width(HI);
    n += width(8'hff) + width(real'(2.5)) + width("A");
    if (empty(null)) fill(other);
    fill(fx);
  end
endmodule
