// Type-parameter actuals of every kind at instances: a built-in type with signing and
// dimensions, a package struct type, a typedef of an unpacked array, a type reference of a
// variable and of an expression, an enum type, a class specialisation, and a virtual
// interface type, positionally and by name.
package q4_tpa_pkg;
  typedef struct packed { logic [3:0] a, b; } pair_t;
  class box #(int W = 1);
    logic [W-1:0] d;
  endclass
endpackage
interface q4_tpa_ifc;
  logic v;
endinterface
module q4_tpa_leaf #(parameter type T = logic, parameter type U = int) ();
  T t;
  U u;
endmodule
module q4_tpa_top;
  typedef int quad_t [4];
  typedef enum { A, B } ab_t;
  logic [5:0] six;
  q4_tpa_leaf #(int unsigned, bit signed [3:0]) u0 ();
  q4_tpa_leaf #(.T(q4_tpa_pkg::pair_t), .U(quad_t)) u1 ();
  q4_tpa_leaf #(type(six), type(six + 1'b1)) u2 ();
  q4_tpa_leaf #(.T(ab_t), .U(q4_tpa_pkg::box #(8))) u3 ();
  q4_tpa_leaf #(.T(virtual q4_tpa_ifc), .U(logic [1:0][2:0])) u4 ();
  q4_tpa_ifc i0 ();
endmodule
