// Near the edges of the assignment rules: string literals into byte arrays, nested
// replications as unpacked concatenation items, integral items of another width, equality of
// equivalent aggregates, ref formals bound to equivalent and typedef'd actuals, static
// initialisers from static formals and module variables.
module zt_ag_assign_edges;
  typedef logic [7:0] byte_t;
  typedef enum {A, B} e_t;
  byte c3 [0:12] = "hello world\n";
  byte c4 [4];
  logic [1:0] arr [2] = {{2{1'b1}}, 2'b00};
  byte b = 1;
  int ai [2] = {b, b};
  real rr [] = {1, 2.5};
  int x4 [4], y4 [0:3];
  bit signed [31:0] s4 [4];
  bit same;
  function automatic void bump(ref int a, ref byte_t t, ref e_t e, ref int d [], ref int q [$], ref int f [4]);
    a++;
  endfunction
  function int sf(int a);
    static int s = a;
    return s;
  endfunction
  class k; static int a = 1; static int b = a + 1; endclass
  int v, d [], q [$];
  logic [7:0] lt;
  e_t ev;
  bit signed [31:0] sv;
  initial begin
    static int z = v;
    c4 = "abcd";
    same = x4 == y4;
    same = x4 == s4;
    same = s4 != y4;
    bump(sv, lt, ev, d, q, y4);
  end
endmodule
