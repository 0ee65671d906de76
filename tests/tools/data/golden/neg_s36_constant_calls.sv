// System calls in constant expressions get the checks they get elsewhere: argument counts
// in parameter values, ranges, generate conditions and element values.
module s36_constant_calls_clean #(parameter int W = $clog2(16), parameter type T = logic [W-1:0])
    (input T a, output logic [$bits(T)-1:0] y);
  localparam int B = $bits(a) + $clog2(W + 1);
  localparam int S = $signed(4'b1010) + $unsigned(-1);
  localparam real R = $sqrt(4.0) + $pow(2.0, 3.0);
  if ($clog2(B) > 1) begin : g assign y = a; end
  else begin : h assign y = '0; end
endmodule
module neg_s36_constant_calls #(parameter int P = $clog2(4, 5))
    (output logic [$clog2():0] y);
  localparam int B = $bits();
  localparam int S = $signed(1, 2);
  localparam int A [2] = '{$clog2(1, 2), 1};
  if ($clog2(8, 2)) begin : g assign y = '0; end
endmodule
