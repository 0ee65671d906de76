// Parameter port lists: a first assignment without a keyword, then data-typed, implicitly
// typed and ranged parameters, type parameters (one with several assignments, one after a
// value parameter without the keyword), localparams in the list and unpacked parameters.
module q4_ppf_leaf #(W = 8, int unsigned D = 2, signed [3:0] S = -2, parameter type T = logic,
                     U = bit [1:0], localparam int L = W * D, parameter int P [2] = '{1, 2},
                     parameter type V = int, X = byte)
  (input T [W-1:0] a, output U b);
  V v = L + P[1] + S;
  X x = X'(v);
  assign b = U'(a[0]);
endmodule
module q4_ppf_ranged #(parameter [7:0] M = 8'hA5, parameter real R = 1.5, parameter realtime RT = 2ns,
                       parameter string NAME = "p", parameter logic signed [15:0] N [0:1] = '{16'sd1, -16'sd2})
  (output logic [7:0] o);
  assign o = M ^ N[0][7:0];
  initial $display("%s %f %t", NAME, R, RT);
endmodule
module q4_ppf_top;
  logic [15:0] a;
  bit [1:0] b1, b2;
  logic [7:0] o;
  q4_ppf_leaf u0 (.a(a[7:0]), .b(b1));
  q4_ppf_leaf #(16, 3, 1, logic, bit [1:0]) u1 (a, b2);
  q4_ppf_leaf #(.W(4), .T(bit), .V(shortint), .X(logic [3:0])) u2 (.a(a[3:0]), .b());
  q4_ppf_ranged #(.NAME("q"), .N('{16'sd3, 16'sd4})) u3 (o);
endmodule
