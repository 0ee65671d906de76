// Unpacked and aggregate ports given other forms of actual: an assignment pattern and an
// unpacked concatenation into an int array port, an array of another element shape of equal
// bits, an array indexed otherwise on an output, a struct port given positional and keyed
// patterns, a packed struct port given a vector, and ports sized by a parameter override.
typedef struct { int a; int b; } zr_ua_pair_t;

module zr_ua_cell #(parameter int N = 2)
  (input int a [2], input logic [1:0][3:0] b [2], input zr_ua_pair_t s,
   input struct packed { logic hi; logic lo; } ps, input logic [N-1:0] sized [N], output int o [2]);
  assign o[0] = a[0] + s.a + ps.hi;
  assign o[1] = a[1] + s.b + sized[0][0];
endmodule

module zr_ua_top;
  logic [7:0] bytes [2];
  logic [1:0] two;
  logic [2:0] triple [3];
  int outs [1:2];
  int more [2];
  zr_ua_cell u1 (.a('{1, 2}), .b(bytes), .s('{1, 2}), .ps(two), .sized('{2'b01, 2'b10}), .o(outs));
  zr_ua_cell #(3) u2 (.a({3, 4}), .b(bytes), .s('{a: 1, default: 0}), .ps(2'b10), .sized(triple), .o(more));
endmodule
