// System functions in constant expressions: bit-vector functions, conversions, integer and
// real math, array queries of a parameter array, $typename and $bits, used in parameters
// and a declared width.
module zv_csf_top;
  localparam int ARR [3] = '{1, 2, 3};
  localparam int C1 = $countones(8'hf0);
  localparam int C2 = $countbits(8'b1x0x_1100, 'x);
  localparam bit U = $isunknown(4'b10x1);
  localparam bit O = $onehot(8'h10) && $onehot0(0);
  localparam int S = $signed(4'b1111);
  localparam int R = $rtoi(2.7) + $clog2(17);
  localparam real F = $itor(3) / 2 + $sqrt(9.0) + $pow(2, 0.5);
  localparam logic [63:0] B = $realtobits(1.0);
  localparam real BR = $bitstoreal(64'h3ff0000000000000);
  localparam int Z = $size(ARR) + $left(ARR) + $high(ARR) + $dimensions(ARR);
  localparam string TN = $typename(ARR);
  localparam int BITS = $bits(ARR) + $bits(logic [2:0][4:0]);
  logic [C1 + C2 + U + O + R + Z - 1:0] v;
  initial $display("%0d %f %h %f %s %0d %0d", S, F, B, BR, TN, BITS, $bits(v));
endmodule
