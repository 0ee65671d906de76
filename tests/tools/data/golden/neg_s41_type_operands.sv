// type() takes a data type or an expression whose type is its own: an assignment pattern
// without a type before it, a replicated one, or a streaming concatenation has none.
typedef struct packed { logic [3:0] a, b; } s41_pair_t;
module s41_type_operands_clean;
  logic [7:0] b;
  var type(s41_pair_t'{1, 2}) v1;
  var type(s41_pair_t'('{1, 2})) v2;
  var type({4'h1, 4'h2}) v3;
  var type(8'(3)) v4;
  var type(b) v5;
  localparam type T = type(b + 1'b1);
endmodule
module neg_s41_type_operands;
  var type('{1, 2}) v1;
  var type('{4{1'b0}}) v2;
  localparam type T = type({>>{8'h1}});
endmodule
