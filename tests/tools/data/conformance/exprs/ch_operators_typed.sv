module operators_typed_m;
  logic [7:0] a, b; logic [15:0] y; int i; real r; bit s; string s1, s2;
  initial begin
    y = a * b; y = a / b; y = a % b; y = -a; y = +a; y = !a; y = a && b || !s;
    s = a < b && a <= b && a > b && a >= b;
    s = s1 == s2; s = s1 < s2; s = s1 != "x";
    r = 1.5 * 2; r = r / 3; r = -r; s = r > 0.0; r = 2 ** 0.5;
    y = {a, b}; y = {a, {8{1'b0}}}; y = a << b; y = 'sd5 >>> 1;
    i = 5 / 2; i = -5 % 3; i = 2 ** -1;
    y = (a == b) ? 16'h1 : (a > b) ? 16'h2 : 16'h3;
    s = ^a; s = |a & &b;
    y = a[b[2:0]]; y = a[2]; y = {a[7:4], a[3:0]};
    s = a inside {8'b1x??_0000};
    i = $clog2(i) + $bits(int) + $bits(y[3:0]);
    y = {<<4{a, b}}; y = {<<{8'h1, 8'h2}};
    i = (i < 0) ? -i : i;
    y = a ~^ b; y = a ^~ b;
  end
endmodule
