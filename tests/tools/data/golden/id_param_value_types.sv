// Parameters without a data type take the type of their value, so the rules of that type
// hold where the parameter is read; a value that leads back to its parameter is reported
// once, also through an expression. A parameter read before its declaration is resolved
// keeps the checks of its value (n).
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
module n;
  parameter r = 1.5;
  function int f(int x); return x; endfunction
  parameter a = b1 + b2 + b3 + b4 + b5;
  parameter b1 = (r % 2) + 1;
  parameter b2 = {r % 2, 1'b0};
  parameter b3 = -(r % 2);
  parameter b4 = f(r % 2);
  parameter b5 = (r % 2) ? 1 : 0;
  logic [a:0] v;
endmodule
