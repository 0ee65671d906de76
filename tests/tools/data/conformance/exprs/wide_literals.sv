// Literals wider than 64 bits in every base, unsized decimals past 32 bits and their use in arithmetic.
module ex_wide_literals;
  logic [127:0] w;
  logic [99:0] h;
  longint unsigned u;
  initial begin
    w = 128'd340282366920938463463374607431768211455;
    w = 128'hffff_ffff_ffff_ffff_0000_0000_0000_0001;
    h = 100'o1777777777777777777777777777777777;
    h = 100'b1 << 99;
    u = 64'd18446744073709551615;
    w = w + 128'd1;
    w = {64'h1, 64'h2} * 2;
  end
endmodule
