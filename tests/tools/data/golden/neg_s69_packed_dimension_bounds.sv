// A packed dimension is a constant range. A '$' bound ([$], [$:0]) or an index type ([int],
// [string]) makes a queue or an associative array: only an unpacked dimension may be one, of
// a variable, a typedef, an ANSI or non-ANSI port or a formal. The first module declares
// such arrays with packed elements and stays silent.
typedef logic [3:0] s69_nibble_t;
module s69_packed_bounds_clean #(parameter int W = 4) (input logic [W-1:0] a);
  logic [W-1:0] q [$];
  logic [1:0][3:0] bq [$:3];
  s69_nibble_t [1:0] by_text [string];
  bit [7:0] by_int [int];
  typedef logic [3:0] nq_t [$];
  function automatic void f(input logic [3:0] d [$]); endfunction
endmodule
module s69_packed_queue_dim;
  logic [$] v;
endmodule
module s69_packed_bounded_queue_dim;
  logic [$:0] v;
endmodule
module s69_packed_dollar_high;
  bit [0:$] v;
endmodule
module s69_packed_type_index;
  logic [int] v;
endmodule
module s69_named_type_packed_string_index;
  s69_nibble_t [string] v;
endmodule
module s69_typedef_packed_queue_dim;
  typedef logic [$:1] t;
endmodule
module s69_ansi_port_packed_queue_dim(input logic [$:1] p);
endmodule
module s69_port_decl_packed_queue_dim(p);
  input logic [$] p;
endmodule
module s69_formal_packed_type_index;
  function automatic void f(input bit [string] d); endfunction
endmodule
