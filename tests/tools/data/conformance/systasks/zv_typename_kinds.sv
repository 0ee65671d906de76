// $typename of classes, queues, associative and dynamic arrays, packed and unpacked structs,
// enums, typedef chains, parameter types and expressions, stored and compared as strings.
module zv_tnk_top #(parameter type T = shortint unsigned);
  class pkt; endclass
  typedef struct packed { bit [3:0] a; logic b; } ps_t;
  typedef struct { int x; } us_t;
  typedef enum bit [1:0] {E0, E1} e_t;
  typedef ps_t alias_t;
  pkt h;
  int q [$];
  byte aa [string];
  real dyn [];
  us_t ua [2];
  alias_t al;
  string n [$];
  initial begin
    n.push_back($typename(h));
    n.push_back($typename(q));
    n.push_back($typename(aa));
    n.push_back($typename(dyn));
    n.push_back($typename(ua));
    n.push_back($typename(al));
    n.push_back($typename(e_t));
    n.push_back($typename(T));
    n.push_back($typename(al.a + 1));
    if ($typename(al) == $typename(ps_t)) n.push_back("same");
    foreach (n[i]) $display("%s", n[i]);
  end
endmodule
