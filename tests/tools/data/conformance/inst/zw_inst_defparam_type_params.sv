// Parameter overrides of a unit with type parameters: by name and by position, a type
// given as a typedef and as a packed struct, defparam of a value parameter beside them,
// and an override that depends on another parameter of the instantiating unit.
typedef struct packed { logic [3:0] hi, lo; } zw_i9_pair_t;
module zw_i9_fifo #(parameter int DEPTH = 4, parameter type T = logic [7:0], parameter int AW = $clog2(DEPTH))
    (input T din, output T dout);
  T mem [DEPTH];
  logic [AW-1:0] ptr = '0;
  assign dout = mem[ptr];
endmodule
module zw_i9_top;
  localparam int D = 8;
  typedef logic [15:0] word_t;
  word_t w1, w2;
  zw_i9_pair_t p1, p2;
  logic [7:0] b1, b2;
  zw_i9_fifo #(.DEPTH(D), .T(word_t)) by_name (.din(w1), .dout(w2));
  zw_i9_fifo #(2 * D, zw_i9_pair_t) by_position (.din(p1), .dout(p2));
  zw_i9_fifo plain (.din(b1), .dout(b2));
  defparam plain.DEPTH = 16;
endmodule
