// A typedef that names itself as its type, directly or through a chain of typedefs, stands for
// nothing. A forward typedef completed later, also through a chain, a typedef of a class
// declared forward and typedefs of a type parameter are valid.
module s39_typedef_self_clean;
  typedef word_t;
  typedef logic [7:0] word_t;
  word_t w;
  typedef class s39_node;
  class s39_node; endclass
  typedef s39_node node_t;
  node_t n;
endmodule
module s39_typedef_chain_clean #(parameter type T = int);
  typedef late_t;
  typedef late_t alias_t;
  typedef alias_t [1:0] pair_t;
  typedef logic [3:0] late_t;
  typedef T u_t;
  typedef u_t v_t;
  pair_t p;
  v_t v;
endmodule
module neg_s39_typedef_self;
  typedef self_t self_t;
  typedef loop_t [3:0] loop_t;
  typedef ring_t;
  typedef ring_t link_t;
  typedef link_t ring_t;
  typedef long_t;
  typedef long_t [1:0] hop1_t;
  typedef hop1_t hop2_t;
  typedef hop2_t long_t;
  typedef long_t after_t;
endmodule
