// hdlx2: -m sv2017 --var-usage
// A member selected from a structure, a union or a class handle, and a method called through
// a handle, is one its type declares; a class whose members are known only after elaboration
// (parameters, a base given by a type parameter), the built-in classes and instances are left
// to elaboration.
module um_clean;
  typedef struct { int a; logic [3:0] b; } s_t;
  typedef union packed { logic [7:0] w; logic [1:0][3:0] n; } u_t;
  class base_c; int x; endclass
  class derived_c extends base_c; int y; endclass
  class param_c #(type T = int) extends base_c; T z; endclass
  class open_c #(type B = base_c) extends B; endclass
  class box_c extends mailbox #(int); function void g(); endfunction endclass
  class m_c; extern function int f(); task t(); endtask endclass
  function int m_c::f(); return 1; endfunction
  s_t s, arr [2];
  u_t u;
  derived_c d;
  param_c #(bit) p;
  open_c o;
  box_c b;
  m_c mc;
  int r;
  initial begin
    s.a = 1;
    arr[1].b = 2;
    u.w = 8'h0;
    d = new;
    r = d.x + d.y + s.a + arr[0].a + u.n[1];
    r = p.x + o.anything;
    b = new; b.put(1); b.g(); mc = new; mc.t(); r = mc.f();
    void'(d.randomize());
  end
endmodule

module um_struct; struct { int a; } s; int r; initial r = s.b; endmodule
module um_union; union { int a; shortint b; } u; int r; initial r = u.c; endmodule
module um_element; typedef struct { int a; } s_t; s_t arr [2]; initial arr[0].z = 1; endmodule
module um_class; class c; int x; endclass c h; int r; initial r = h.z; endmodule
module um_base; class a; int x; endclass class b extends a; endclass b h; initial h.y = 1; endmodule
module um_continuous; struct packed { logic a; } s; wire w; assign w = s.q; endmodule
module um_method; class c; function int f(); return 0; endfunction endclass c h; int r; initial r = h.g(); endmodule
module um_task; class c; task t(); endtask endclass c h; initial h.u(); endmodule
