// Parameters without a data type take the type of their value, so the rules of that type
// hold where the parameter is read; a value that leads back to its parameter is reported
// once, also through an expression.
module m;
  parameter r = 1.5;
  parameter rr = r * 2;
  parameter e = e + 1;
  parameter a = b * 2;
  parameter b = a - 1;
  int i;
  logic [7:0] v;
  initial begin
    i = rr % 2;
    v = rr & 8'h0F;
    i = rr << 1;
    i = e + a;
  end
endmodule
