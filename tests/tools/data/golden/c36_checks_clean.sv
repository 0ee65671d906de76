// The valid forms next to the class and call checks: casts along one line of derivation in
// either direction, through interface classes and specialisations; out-of-block return
// types named through the class or declared outside it; mode methods on objects, constraint
// blocks and random variables; display arguments with values; exported bodies named
// through interface ports; genvars of the design element itself; checker formals that
// are not interfaces.
typedef int outer_t;
interface class shape_ic; endclass
class base_c; endclass
class mid_c extends base_c implements shape_ic; endclass
class leaf_c extends mid_c; endclass
class param_c #(int N = 1) extends base_c; endclass
class holder_c;
  typedef int inner_t;
  rand int r;
  randc bit [3:0] rc;
  rand int arr[4];
  int plain;
  leaf_c child;
  constraint c1 { r < 10; }
  extern function inner_t scoped();
  extern function outer_t outer();
  function void modes();
    r.rand_mode(0);
    this.rc.rand_mode(1);
    arr.rand_mode(0);
    c1.constraint_mode(0);
    this.c1.constraint_mode(1);
    child.rand_mode(0);
    child.constraint_mode(0);
  endfunction
endclass
function holder_c::inner_t holder_c::scoped(); return 0; endfunction
function outer_t holder_c::outer(); return 0; endfunction
interface bus_if; extern task put(input int a); endinterface
typedef logic [3:0] nibble_t;
checker plain_ck(logic x, nibble_t n, event e, sequence s, property p, untyped u);
endchecker
module c36_checks_clean(input logic clk, input logic a, bus_if port, interface any_port);
  base_c b; mid_c m; leaf_c l; shape_ic s; param_c #(2) p; holder_c h;
  int plain, v;
  event e;
  parameter P = 1;
  typedef enum { IDLE, BUSY } state_t;
  state_t st;
  function int value; return 1; endfunction
  task automatic peek(input int i); endtask
  initial begin
    $cast(m, b);
    $cast(b, l);
    $cast(l, b);
    $cast(s, b);
    $cast(b, s);
    $cast(p, b);
    $cast(m, m);
    h.r.rand_mode(0);
    h.c1.constraint_mode(0);
    h.rand_mode(1);
    h.constraint_mode(1);
    $display("%d %d %d %s %d %m", plain, P, IDLE, st.name(), value());
    $display(e, st, clk, a);
  end
  sequence s_peek; (a, peek(v)) ##1 a; endsequence
  assert property (@(posedge clk) s_peek);
  task port.put(input int x); endtask
  task any_port.put(input int x); endtask
  genvar g;
  for (g = 0; g < 2; g++) begin : g_loop
    genvar k;
    for (k = 0; k < 2; k++) begin : inner end
  end
  for (genvar j = 0; j < 2; j++) begin : j_loop end
endmodule
