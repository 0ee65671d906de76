// $countbits counts the bits of its expression that equal one of its control bits: it takes
// the expression and at least one control bit (a warning without one).
module cb_clean;
  logic [7:0] v; int n;
  localparam int K = $countbits(8'b1010_0101, 1'b1);
  initial n = $countbits(v, '1) + $countbits(v, 1'b0, 1'bx, 1'bz) + K;
endmodule

module cb_no_control; logic [7:0] v; int n; initial n = $countbits(v); endmodule
module cb_nothing; int n; initial n = $countbits(); endmodule
