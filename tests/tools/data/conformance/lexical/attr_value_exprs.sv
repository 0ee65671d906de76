// Attribute values of every kind: none, a constant, an expression and a string.
module lx_attr_values;
  (* full_case, parallel_case = 1, attr = 8'h1f + 2, str = "s" *)
  logic x;
endmodule
