// Parameter declarations of every form: untyped, typed, ranged and signed, real, string,
// unpacked array parameters, type parameters, parameters depending on earlier ones, body
// parameters of a unit with a parameter port list (local), and overrides by order and name.
module de_pf_leaf #(
  N = 4,
  int unsigned M = N * 2,
  logic [7:0] MASK = 8'hf0,
  signed [3:0] S = -1,
  real R = 1.5,
  string NAME = "leaf",
  int ARR [3] = '{1, 2, 3},
  parameter type T = logic [N-1:0],
  localparam int LOCAL = N + M
) (output T q);
  parameter int BODY = LOCAL;
  localparam T ZERO = '0;
  assign q = ZERO | T'(ARR[1] + BODY);
endmodule
module de_pf_top;
  logic [3:0] a;
  int b;
  logic [1:0] c;
  de_pf_leaf u1 (a);
  logic [7:0] d;
  de_pf_leaf #(8, 3, 8'h0f) u2 (d);
  de_pf_leaf #(.T(int), .NAME("two"), .ARR('{4, 5, 6})) u3 (b);
  de_pf_leaf #(.N(2), .R(2.5e-1)) u4 (.q(c));
endmodule
