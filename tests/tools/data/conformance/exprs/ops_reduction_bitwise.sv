// Reduction operators of every kind and bitwise operators with x and z operands.
module ex_reduction;
  logic [7:0] v = 8'b1x0z_1010;
  logic r;
  logic [7:0] w;
  initial begin
    r = &v; r = ~&v; r = |v; r = ~|v; r = ^v; r = ~^v; r = ^~v;
    w = v & 8'hzz;
    w = v | 8'bx;
    w = v ^~ w;
    w = v ~^ w;
    w = ~v;
    r = !v;
  end
endmodule
