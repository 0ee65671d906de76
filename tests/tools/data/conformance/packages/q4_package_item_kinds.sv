// Package items of every kind: nets, a const and a var variable, a static and an automatic
// subroutine, localparams with and without a type, a forward typedef and its struct,
// a let, a sequence and a property, a checker, DPI import and export, an empty item, time
// units, exports of one name and of all, and a package importing another with a list.
package q4_pik_base;
  typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;
  localparam int DEPTH = 4;
  function automatic int twice(int v);
    return 2 * v;
  endfunction
endpackage
package automatic q4_pik_pkg;
  timeunit 1ns;
  timeprecision 1ps;
  import q4_pik_base::state_t, q4_pik_base::twice;
  export q4_pik_base::state_t;
  export q4_pik_base::twice;
  wire [3:0] pw;
  tri1 pt;
  const int C = 5;
  var logic [7:0] pv = 8'h1;
  localparam int L = q4_pik_base::DEPTH + 1;
  localparam P = L * 2;
  typedef struct fwd_s;
  typedef struct packed { logic [3:0] a; state_t s; } fwd_s;
  let max2(x, y) = x > y ? x : y;
  sequence pulse(sig);
    sig ##1 !sig;
  endsequence
  property stays(clk, sig);
    @(posedge clk) sig |=> sig;
  endproperty
  checker q4_pik_chk (logic clk, logic s);
    a_s: assert property (stays(clk, s));
  endchecker
  import "DPI-C" pure function int c_add(input int a, input int b);
  import "DPI-C" context task c_wait(input int n);
  export "DPI-C" function twice4;
  function static int twice4(int v);
    static int calls = 0;
    calls++;
    return twice(twice(v));
  endfunction
  task static tick(output int n);
    n = P;
  endtask
  ;
endpackage : q4_pik_pkg
package q4_pik_all;
  import q4_pik_pkg::*;
  export *::*;
  localparam int Q = max2(P, L);
endpackage
module q4_pik_top;
  import q4_pik_all::*;
  import q4_pik_pkg::fwd_s;
  fwd_s f;
  logic clk, s;
  int n;
  initial begin
    q4_pik_pkg::tick(n);
    f.s = q4_pik_base::RUN;
    n = q4_pik_pkg::twice4(Q) + q4_pik_pkg::c_add(1, 2);
  end
  q4_pik_pkg::q4_pik_chk c0 (clk, s);
endmodule
