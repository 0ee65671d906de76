// Operators written without spaces where the scanner must split them: unary after binary,
// shift and compare pairs, power, case and wildcard equality, and signs before literals.
module zv_oat_top;
  logic [7:0] a = 8'd3, b = 8'd5, c;
  int i;
  bit t;
  initial begin
    c = a+-b; c = a-~b; c = a*-1; c = a**2; c = -a**-1;
    c = a<<<1>>>1; c = a<<2>>1;
    t = a<=b; t = a>=-b; t = a===b; t = a!==b; t = a==?b; t = a!=?8'b0000_0x01;
    t = !a||~&b&&~|a; t = ^~a^~^b;
    i = -8'sd1+-'sd2; i = +(-(+1));
    c = a?b:c?a:b;
    t = a->b; t = a<->b;
    $display("%0d %b %0d", c, t, i);
  end
endmodule
