// Less common units and declarations that libraries still use: forward typedefs of every kind,
// const and local class members, a user net type with a resolution function, tagged unions
// with matches, a checker with random variables and its own covergroup, a program with
// default clocking and cycle delays, and DPI imports and exports of several shapes.
package rl_misc_pkg;
  typedef enum e_t;
  typedef struct s_t;
  typedef union u_t;
  typedef class rl_node;
  typedef interface class rl_visitor;
  typedef enum {MA, MB} e_t;
  typedef struct { e_t e; rl_node n; } s_t;
  typedef union { int i; bit [31:0] b; } u_t;

  interface class rl_visitor;
    pure virtual function void visit(rl_node n);
  endclass

  class rl_node implements rl_visitor;
    const int id;
    static const int MAXN = 4;
    local int seen;
    protected rl_node next;
    function new(int id = 0); this.id = id; endfunction
    virtual function void visit(rl_node n); seen += n.id; endfunction
    function rl_node self_(); return this; endfunction
    static function int max_n(); return MAXN; endfunction
  endclass

  function automatic logic [1:0] resolve_pair(input logic [1:0] drivers []);
    resolve_pair = '0;
    foreach (drivers[i]) resolve_pair |= drivers[i];
  endfunction
  nettype logic [1:0] pair_net with resolve_pair;

  typedef union tagged { void None; int Val; struct packed { logic [15:0] hi, lo; } Pair; } opt_t;
endpackage

module rl_misc_src (output rl_misc_pkg::pair_net o);
  assign o = 2'b01;
endmodule

checker rl_misc_chk (logic clk, logic a, logic b);
  rand bit x;
  logic seen;
  default clocking @(posedge clk); endclocking
  always_ff @(posedge clk) seen <= a;
  assume property (x |-> a);
  covergroup cg @(posedge clk); coverpoint a; endgroup
  cg c = new;
  let both(logic p, logic q) = p && q;
  assert property (both(a, b) |=> seen);
  assert property (sync_accept_on (b) a ##1 a);
endchecker

program rl_misc_prog (input logic clk, output logic req);
  default clocking cb @(posedge clk); output req; endclocking
  initial begin
    cb.req <= 1;
    ##3;
    cb.req <= 0;
    ##2;
  end
  final $display("program end");
endprogram

module rl_misc_top;
  import rl_misc_pkg::*;
  import "DPI-C" context function void rl_c_cb(input string s);
  import "DPI-C" function void rl_c_arr(input bit [7:0] a [], output int o [3], input logic [3:0] l);
  import "DPI-C" function chandle rl_c_new();
  import "DPI-C" function string rl_c_name(chandle h);
  export "DPI-C" task rl_sv_wait;
  export "DPI-C" rl_sv_fn = function rl_sv_f;

  task rl_sv_wait(input int n); #(n); endtask
  function int rl_sv_f(input int a, output int b, inout bit [7:0] c);
    b = a;
    c++;
    return a * 2;
  endfunction

  logic clk = 0, req, a, b;
  always #1 clk = ~clk;
  pair_net n;
  rl_misc_src s1 (.o(n));
  rl_misc_src s2 (.o(n));
  rl_misc_chk chk (clk, a, b);
  rl_misc_prog prog (.*);

  rl_node k = new(3), k2;
  rl_visitor v;
  s_t s;
  opt_t o;
  int r;
  chandle h;

  initial begin
    k2 = new k;
    v = k;
    v.visit(k2);
    r = k.self_().self_().id + rl_node::max_n();
    if (!$cast(k2, v)) $error("cast");
    s.e = MB;
    o = tagged Pair '{hi: 16'h1, lo: 16'h2};
    if (o matches tagged Val .val &&& val > 2) r = val;
    else if (o matches tagged Pair '{hi: .hh, lo: .ll}) r = hh + ll;
    h = rl_c_new();
    rl_c_cb(rl_c_name(h));
  end
endmodule
