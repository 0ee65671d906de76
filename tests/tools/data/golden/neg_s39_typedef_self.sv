// A typedef that names itself as its type stands for nothing. A forward typedef completed
// later, and a typedef of a class declared forward, are valid.
module s39_typedef_self_clean;
  typedef word_t;
  typedef logic [7:0] word_t;
  word_t w;
  typedef class s39_node;
  class s39_node; endclass
  typedef s39_node node_t;
  node_t n;
endmodule
module neg_s39_typedef_self;
  typedef self_t self_t;
  typedef loop_t [3:0] loop_t;
endmodule
