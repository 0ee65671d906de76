// Variable declarations with every dimension kind and initialiser: unsized, associative by
// type, by a class and by wildcard, queues bounded and unbounded, mixed packed and unpacked
// chains, dynamic arrays made with new with and without an initialiser, class handles made
// with new, with arguments and as copies, const, var, static and automatic lifetimes.
module q4_vdd_top;
  class node;
    int v;
    function new(int x = 0);
      v = x;
    endfunction
  endclass
  typedef int ia_t [string];
  typedef bit [1:0] pair_t [3];
  var [3:0] vv = 4'h3;
  var logic signed [1:0] vs;
  const logic [7:0] K = 8'hC3;
  static int st = 1;
  int dyn [] = new [4];
  int dyn2 [][2] = new [2];
  int cpy [] = new [6] (dyn);
  byte aw [*];
  ia_t at;
  int ac [node];
  int ai [int unsigned];
  logic [3:0] al [logic [1:0]];
  int q0 [$];
  int q1 [$:7] = '{1, 2};
  int qq [$][$];
  logic [1:0][3:0] mix [2][0:1][$];
  pair_t pt [2];
  node h0 = new;
  node h1 = new (5);
  node h2 = new h1;
  node hs [2];
  initial begin
    automatic int k = 2;
    static int j;
    int dd [];
    dd = new [k];
    dd = new [k + 1] (dd);
    hs[0] = new (k);
    j = dyn.size() + cpy[5] + at.num() + q1[$] + h2.v;
  end
endmodule
