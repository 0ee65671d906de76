// Verilog 2001 signed arithmetic: signed ports and regs, signed literals, mixed-sign expressions and signed functions.
module lg01_signed (input signed [7:0] a, input [7:0] b, output reg signed [15:0] y);
  function signed [7:0] neg;
    input signed [7:0] v;
    neg = -v;
  endfunction
  integer i;
  always @* begin
    y = a * $signed(b);
    y = y + (a >>> 1) - 8'sd5;
    y = neg(a) < 0 ? y : -y;
    i = -4'sd8 / 2;
    y = y + i;
  end
endmodule
