// Ranges, part-selects and constant functions that stay silent: parameters, genvars,
// enum literals, constant functions (loops, locals, case, recursion, calls of one another,
// system conversions and queries, system tasks), queue slices and the value ranges of
// case inside, inside, dist and coverage bins, whose bounds may vary.
package rp;
  localparam int PW = 4;
  function automatic int width(int n); return n * 2; endfunction
endpackage
module range_ok #(parameter int W = 8, parameter type T = logic [3:0]) (input logic [W-1:0] a, output logic [W-1:0] y);
  import rp::*;
  localparam int L = $clog2(W);
  typedef enum logic [1:0] {S0, S1, S2} st_t;
  typedef struct packed { logic [3:0] f; } s_t;
  localparam s_t SP = '{f: 4'd3};
  function automatic int half(int n); return n / 2; endfunction
  logic [L:0] b;
  logic [width(PW)-1:0] c;
  logic [half(W)-1:0] d;
  logic [$bits(T)-1:0] e;
  logic [$bits(a)-1:0] e2;
  logic [S2:S0] f;
  logic [SP.f:0] g;
  int q[$];
  int qs[$];
  int k, n;
  assign y[W-1:L] = a[W-1:L];
  assign y[L-1:0] = a[half(L)+1:0];
  for (genvar gi = 0; gi < 2; gi++) begin : gl
    logic [gi*2+1:gi*2] part;
    assign part = a[gi*2+1:gi*2];
  end
  always_comb begin
    qs = q[k:n];
    qs = q[0:$];
    b = a[k +: 2];
    c = a[k -: 2];
  end
endmodule
package cfp;
  localparam int BASE = 3;
  function automatic int plus_base(int n); return n + BASE; endfunction
endpackage
module cf_ok #(parameter int W = 16) (input logic [W-1:0] a, output logic [W-1:0] y);
  import cfp::*;
  typedef enum int {ONE = 1, TWO = 2} num_t;
  typedef struct packed { logic [7:0] lo; logic [7:0] hi; } pair_t;
  localparam pair_t PP = '{lo: 8'd1, hi: 8'd2};
  function automatic int log2(int n);
    int r;
    r = 0;
    while ((1 << r) < n) r++;
    return r;
  endfunction
  function automatic int pick(int sel);
    case (sel)
      0: return 1;
      1: return W;
      default: return TWO;
    endcase
  endfunction
  function automatic int fact(int n);
    if (n <= 1) return 1;
    return n * fact(n - 1);
  endfunction
  function automatic int sum_to(int n);
    int acc;
    acc = 0;
    for (int i = 0; i <= n; i++) begin : step
      int sq;
      sq = i;
      acc += sq;
    end
    if (acc < 0) $display("never %0d", acc);
    return acc;
  endfunction
  function automatic int via_other(int n); return log2(n) + $clog2(n) + plus_base(n) + $bits(pair_t); endfunction
  function automatic int field(int n); return n + PP.hi + ONE; endfunction
  function automatic int array_sum(int n);
    int vals [4];
    int s;
    foreach (vals[i]) vals[i] = i * n;
    s = 0;
    foreach (vals[i]) s += vals[i];
    return s;
  endfunction
  function integer legacy(input integer n);
    integer k;
    begin
      legacy = 0;
      for (k = 0; k < n; k = k + 1) legacy = legacy + 1;
    end
  endfunction
  localparam int A = log2(W);
  localparam int B = pick(1) + fact(4) + sum_to(3) + via_other(8) + field(1) + array_sum(2) + legacy(3);
  localparam int C = later(2);
  logic [log2(W):0] n1;
  logic [via_other(4)-1:0] n2;
  function automatic int later(int n); return n * 2; endfunction
  assign y = a;
endmodule
module misc_ok(input logic clk, input logic a, input logic b, input logic [7:0] d);
  int lo, hi, k;
  int q[$];
  int arr[8];
  logic [7:0] v;
  property p1; @(posedge clk) a |-> ##[1:3] b; endproperty
  property p2; @(posedge clk) a[*1:$] ##1 b; endproperty
  property p3; @(posedge clk) a |-> b[->1:2] ##[0:$] a; endproperty
  assert property (p1);
  assert property (p2);
  assert property (p3);
  covergroup cg @(posedge clk);
    cp: coverpoint d { bins low = {[0:lo]}; bins mid[] = {[16:31]}; bins hi = {[hi:$]}; }
  endgroup
  class c;
    rand int x;
    int m;
    constraint r { x inside {[m:m+4]}; x dist {[0:m] :/ 1, m := 2}; }
  endclass
  always_comb begin
    q = q[lo:hi];
    case (k) inside
      [lo:hi]: v = 1;
      [0:3], 9: v = 2;
      default: v = 0;
    endcase
    if (k inside {[lo:hi]}) v = 3;
    v = d[k +: 4];
    foreach (arr[i]) arr[i] = i;
  end
endmodule
