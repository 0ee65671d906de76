// Casts of every casting type (atom, vector, real, a parameter, a parenthesised expression,
// signing, string, const, a type name in a package and a type reference) and assignment
// patterns of every key kind with each expression type in front (a type name, a type
// parameter, an atom type and a type reference), nested and replicated.
package q4_cpt_pkg;
  typedef logic [5:0] six_t;
endpackage
module q4_cpt_top #(parameter int W = 4, parameter type T = logic [7:0]);
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
  typedef struct { int x; byte y; pair_t p; } rec_t;
  typedef int arr_t [3];
  logic [7:0] v;
  real r;
  int i;
  string s;
  pair_t pr;
  rec_t rc;
  arr_t ar;
  int m [2][3];
  T t;
  initial begin
    i = int'(r);
    v = byte'(i);
    v = logic'(i) + bit'(i) + integer'(r);
    r = real'(i) + shortreal'(v) + realtime'(i);
    v = W'(i);
    v = (W + 4)'(i);
    i = signed'(v) + unsigned'(i);
    s = string'(v);
    i = const'(i);
    v = q4_cpt_pkg::six_t'(v);
    v = type(v)'(i);
    v = T'(i);
    pr = pair_t'(v);
    pr = '{a: 4'h1, b: 4'h2};
    pr = pair_t'{default: 4'hF};
    pr = '{logic: 4'h3};
    rc = '{x: 1, y: 8'd2, p: '{4'h1, 4'h2}};
    rc = rec_t'{int: 5, byte: 8'd6, default: '0};
    rc = '{default: 0, p: pair_t'{a: 1, default: 0}};
    ar = '{0: 1, 2: 3, default: 2};
    ar = arr_t'{3{7}};
    ar = '{1{i, 5, i}};
    m = '{'{1, 2, 3}, '{default: 4}};
    m = '{2{'{3{0}}}};
    i = int'{default: 1'b1};
    ar = type(ar)'{9, 8, 7};
    t = T'{default: 1'b1};
  end
endmodule
