// A class specialisation as the argument of $typename: by position, by name, with a
// type parameter, from a package, beside a typedef of one, and a scoped type of a
// specialisation (also measured by $bits).
package s49b_tcs_pkg;
  class box #(type T = int, int N = 2);
    typedef T elems_t [N];
    T items [N];
  endclass
endpackage
class s49b_tcs_reg #(int W = 8);
  bit [W-1:0] value;
endclass
module s49b_typename_class_specs;
  import s49b_tcs_pkg::*;
  typedef s49b_tcs_reg#(16) reg16_t;
  string names [6];
  int width;
  initial begin
    names[0] = $typename(s49b_tcs_reg#(4));
    names[1] = $typename(s49b_tcs_reg#(.W(32)));
    names[2] = $typename(box#(byte, 3));
    names[3] = $typename(s49b_tcs_pkg::box#(.T(shortint)));
    names[4] = $typename(reg16_t);
    names[5] = $typename(box#(logic [3:0])::elems_t);
    width = $bits(box#(byte, 3)::elems_t);
    foreach (names[i]) $display("%s", names[i]);
  end
endmodule
