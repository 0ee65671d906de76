// Types as operands ($bits of types, $typename, type() comparisons in constants, conditions and
// generate conditions), the var keyword, const variables and unit lifetimes.
package w5_tp_a;
  int x = 1;
  typedef int t_a;
  function automatic int fa(); return 1; endfunction
endpackage
package w5_tp_b;
  import w5_tp_a::t_a;
  import w5_tp_a::fa;
  export w5_tp_a::t_a;
  export w5_tp_a::fa;
  int y = 2;
endpackage
package w5_tp_c;
  import w5_tp_a::x;
  export *::*;
endpackage
module w5_types_top;
  import w5_tp_b::*;
  typedef struct packed { logic [3:0] a; logic [2:0] b; } s_t;
  localparam int W = $bits(s_t);
  localparam int W2 = $bits(logic [7:0]);
  localparam int W3 = $bits(s_t [1:0]);
  var logic [3:0] v;
  var v2;
  var int v3 = 5;
  const int c0 = 7;
  s_t s;
  typedef logic [W-1:0] w_t;
  localparam bit B = type(w_t) == type(logic [6:0]);
  int q = fa();
  t_a ta;
  if (type(s) == type(s_t)) begin : g_same
    logic same;
  end else begin : g_other
    logic other;
  end
  initial begin
    $display("%s", $typename(s));
    $display("%s", $typename(logic [3:0]));
    if (type(s) == type(s_t)) $display("same");
    if (type(v) != type(int)) $display("differ");
    $display("%0d %0d %0d", w5_tp_b::y, w5_tp_c::x, c0 + B);
  end
endmodule
module automatic w5_auto_unit;
  function int f(int a); int b = a; return b; endfunction
endmodule
module static w5_static_unit;
  task t(); int c; c = 1; endtask
endmodule
program automatic w5_auto_prog;
  initial begin automatic int k = 1; $display(k); end
endprogram
interface static w5_static_ifc;
endinterface
