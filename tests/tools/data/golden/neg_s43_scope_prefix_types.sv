// '::' reaches into a package or a class. A typedef that names a class (also through further
// typedefs) reaches its class; one of a structure, union, enumeration or built-in type reaches
// nothing, in an expression and in the argument of a type query alike. A typedef of a type
// parameter names a type not known before elaboration.
package sp_pkg; int v; endpackage
module sp_clean #(type T = int);
  class c; static int s; typedef int n_t; endclass
  typedef c c_t;
  typedef c_t c2_t;
  typedef T t_t;
  int x;
  initial begin x = sp_pkg::v; x = c_t::s; x = c2_t::s; x = $bits(c::n_t); x = t_t::q; end
endmodule

module sp_struct; typedef struct { int a; } s_t; int x; initial x = s_t::a; endmodule
module sp_struct_bits; typedef struct { int a; } s_t; int x; initial x = $bits(s_t::a); endmodule
module sp_union_chain; typedef union packed { int a; bit [31:0] b; } u_t; typedef u_t u2_t; int x; initial x = u2_t::a; endmodule
module sp_enum; typedef enum { A, B } e_t; int x; initial x = e_t::A; endmodule
module sp_builtin; typedef logic [3:0] l_t; int x; initial x = l_t::q; endmodule
