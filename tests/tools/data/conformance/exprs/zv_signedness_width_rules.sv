// Expression width and signedness rules: signed and unsigned mixes, unsized signed literals,
// self-determined operands of shifts, powers, concatenations and comparisons, and $signed
// and $unsigned around them.
module zv_swr_top;
  logic signed [7:0] s = -8'sd4;
  logic [7:0] u = 8'd250;
  logic signed [15:0] r16;
  logic [15:0] u16;
  int i;
  bit b;
  initial begin
    r16 = s + u;
    r16 = s + $signed(u);
    r16 = s * 2'sb11;
    u16 = u << s[2:0];
    r16 = s >>> 1;
    r16 = s ** 2;
    i = -4 / 3;
    i = -'d4 / 3;
    b = s < u;
    b = s < $signed(u);
    b = {s} < 0;
    r16 = {s, u} >>> 4;
    u16 = $unsigned(s) + 1'b1;
    i = 8'shff + 1;
    $display("%0d %0d %0d %b", r16, u16, i, b);
  end
endmodule
