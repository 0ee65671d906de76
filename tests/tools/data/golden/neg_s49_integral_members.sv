// hdlx2: -m sv2017 --var-usage
// An integer or a vector has no members: a name selected from one is an error. Enumerations,
// strings and arrays keep their methods, which may stand without parentheses; members of packed
// structures, interface ports and instances stay as they were.
typedef enum {A, B, C} e_t;
interface im_ifc; logic [3:0] w; modport mp(input w); endinterface
module im_clean(im_ifc.mp p, im_ifc q);
  typedef struct packed { logic [3:0] hi, lo; } ps_t;
  e_t e; int n; string s; int arr [4]; int dq [$]; ps_t ps; event ev;
  logic [3:0] vec;
  initial begin
    e = e.next; e = e.first; n = e.num; s = e.name;
    n = s.len; n = s.len(); n = dq.size; n = arr.sum; n = arr.sum();
    ps.hi = 1; vec = ps.lo; vec = p.w; vec = q.w;
    if (ev.triggered) n = 1;
  end
  im_sub u(); initial n = u.x;
  if (1) begin : g int gi; end
  initial n = g.gi;
endmodule
module im_sub; int x; endmodule

module im_int; int i; initial i.a = 1; endmodule
module im_vector; logic [3:0] v; initial v = v.b; endmodule
module im_named; typedef logic [3:0] t; t tv; assign tv.c = 0; endmodule
module im_element; int arr [2]; int r; initial r = arr[0].d; endmodule
module im_call; integer k; initial k.f(); endmodule
