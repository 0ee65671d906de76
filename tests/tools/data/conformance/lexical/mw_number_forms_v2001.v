// Integer numbers of every form: unsized decimals, sized and unsized based numbers in each
// base and case, signed bases, x, z and ? digits, underscores, white space between the size and
// the base and between the base and the value, and reals in fixed and exponent form with both signs of exponent.
module mw_number_forms_v2001 (y);
  output [63:0] y;
  reg [63:0] acc;
  real r;
  initial begin
    acc = 12345 + 'd7 + 'h1F + 'o17 + 'b1010;
    acc = 8'd255 + 8'D3 + 8'hFf + 8'Ha + 8'o377 + 8'O7 + 8'b1111_0000 + 8'B1;
    acc = 8'sd127 + 8'SD1 + 8'sh7f + 8'Sh1 + 8'so17 + 8'sb0101 + 'sd5 + 'Sh3;
    acc = 16'hx + 16'hZ + 16'bx0z1 + 16'h?? + 8'b1?0? + 8'dx + 8'dZ + 4'd?;
    acc = 32 'h dead_beef + 4 'b 1_0_1_0 + 1_000_000;
    acc = 64'hFFFF_FFFF_FFFF_FFFF + 33'h1_0000_0000 + 3'b111 + 1'b0;
    r = 1.5 + 0.0 + 3.14159 + 1e3 + 1E-3 + 2.5e+2 + 6.02E23 + 1_0.0_1 + 9.99e-0 + 1.0e10;
  end
  assign y = acc ^ $rtoi(r);
endmodule
