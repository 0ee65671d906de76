// Members reached through typedef chains of classes, struct members holding handles, arrays,
// queues and associative arrays of handles, method results, interface arrays and virtual
// modports; rand_mode and constraint_mode in task and function forms.
interface zt_mr_if; logic [3:0] data; modport mp(input data); endinterface
module zt_cl_member_reach;
  class inner_c; int x; function int get(); return x; endfunction endclass
  typedef struct { int a; inner_c h; } rec_t;
  class outer_c;
    rand int r;
    constraint c { r < 10; }
    rec_t s;
    inner_c arr [3];
    inner_c q [$];
    inner_c aa [string];
    function inner_c first(); return arr[0]; endfunction
    function int sum(); return this.s.a + this.s.h.x + arr[1].x + q[$].x + aa["k"].x; endfunction
  endclass
  typedef outer_c outer_t;
  typedef outer_t again_t;
  again_t o = new;
  zt_mr_if ifs [2] ();
  virtual zt_mr_if.mp vm = ifs[0];
  type(o) o2;
  int m;
  logic [3:0] dd;
  initial begin
    o.r.rand_mode(0);
    m = o.r.rand_mode();
    o.c.constraint_mode(0);
    m = o.c.constraint_mode();
    o.rand_mode(1);
    m = o.s.h.x + o.arr[2].get() + o.q[0].x + o.aa["z"].get();
    m = o.first().x;
    dd = ifs[1].data;
    dd = vm.data;
    o2 = o;
    m = o2.s.a;
  end
endmodule
