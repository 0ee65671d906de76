// Declarations of aggregate kinds with initialisers: an empty dynamic array, a typedef'd
// dynamic array made by new, string arrays by default pattern, variables of type(), arrays
// of events, chandles, strings by wildcard index, reals by int, structs of queues by string,
// and queues of class handles with methods called through elements.
module zv_adi_top;
  int a [] = {};
  typedef int T [];
  T x = new[3];
  string s [3] = '{default: "x"};
  bit [7:0] b = 8'(-1);
  var type(b) c = b;
  localparam type T2 = type(b);
  T2 t2;
  int xb = $bits(type(b));
  logic [$bits(int)-1:0] w;
  event e [3];
  chandle ca [2];
  string sa [*];
  real ra [int];
  typedef struct {int a; int q[$];} s_t;
  s_t sas [string];
  class k; int v; function void bump(); v++; endfunction endclass
  k kq [$];
  initial begin
    fork ->e[1]; @(e[2]) c = 1; join_none
    sa[3] = "three";
    ra[-1] = 0.5;
    sas["k"].a = 1;
    sas["k"].q.push_back(2);
    begin k t = new; kq.push_back(t); end
    kq[0].bump();
    kq[$].v += sas["k"].q[0];
    ->e[2];
    $display("%0d %0d %s %f", xb, kq[0].v, sa[3], ra[-1]);
  end
endmodule
