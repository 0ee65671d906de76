// Widths and signedness of ?: operands: the result takes the wider operand, signed only when
// both are signed; an unsized literal counts as 32 bits.
module zt_ex_cond_widths(input logic sel, input logic [3:0] a, input logic signed [7:0] b,
                         output logic [15:0] y0, output logic signed [15:0] y1, output logic [31:0] y2);
  logic signed [3:0] sa;
  assign sa = a;
  assign y0 = sel ? a : b;                 // unsigned 8-bit result, a zero-extended
  assign y1 = sel ? sa : b;                // both signed: sign-extended to 16
  assign y2 = sel ? 1 : a;                 // 32-bit result
  logic [7:0] nested;
  assign nested = sel ? (a[0] ? 8'hff : {4'h0, a}) : b[7:0];
  localparam int W = $bits(sel ? a : 16'h0);
  logic [W-1:0] wide;
  assign wide = {W{sel}};
endmodule
