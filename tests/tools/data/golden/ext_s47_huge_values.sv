// hdlx2: -m sv2017 --var-usage
// Values and sizes at the edges of the arithmetic analyse quickly, without an allocation as big
// as a width or an element count: each gives its message or a sound value.
module ext_s47_literals;
  wire [7:0] a = 1000000'b0;
  localparam P = 1000000'b1 + 1;
  localparam [31:0] Q = 32'hFFFF_FFFF_FFFF;
  localparam R = 2147483648'd1;
  wire [$bits(R) % 8:0] w;
endmodule
module ext_s47_sizes;
  wire b;
  reg [0:(1 << 31) - 1] x;
  reg [63:0] y [0:(1 << 31) - 1];
  int arr [1 << 30];
  logic [1 << 20:0][1 << 20:0][1 << 20:0] p;
  localparam BX = $bits(x), BY = $bits(y), BA = $bits(arr), BP = $bits(p);
  wire [7:0] r = {1000000000{b}};
  localparam BR = $bits({1 << 20{{1 << 20{{1 << 20{1'b1}}}}}});
  parameter N = 2 ** 62;
  reg [N:N - 3] z;
  localparam BZ = $bits(z);
  typedef struct packed { logic [2147483647:0] a; logic [2147483647:0] b; } wide_t;
  localparam BW = $bits(wide_t);
  reg [-2147483648:2147483647] span;
  localparam S = $size(span);
endmodule
module ext_s47_constant_functions;
  function automatic int down(int n); return n ? down(n - 1) : 0; endfunction
  function automatic int spin(int n); while (1) n = n + 1; return n; endfunction
  function automatic int count(int n); for (int i = 0; i < n; i++) count = i; endfunction
  localparam A = down(1000000000), B = spin(1), C = count(2000000000);
  for (genvar i = 0; i < 2000000000; i++) begin : g end
  for (genvar j = 0; j < 1 << 40; j++) begin : h end
endmodule
module ext_s47_operators;
  localparam A = $clog2(0), B = $clog2(-1), C = $clog2(64'hffffffffffffffff), D = $clog2(1'bx);
  localparam E = 1 / 0, F = 5 % 0, G = 64'sh8000000000000000 / -1, H = 64'sh8000000000000000 % -1;
  localparam I = 1 << 2147483647, J = 1 << -1, K = -1 <<< 1000000000, L = 8'sh80 >>> 64'hffffffffffffffff;
  localparam M = 2 ** 1000000000, O = 3 ** 2147483647, U = (-1) ** (1 << 40), V = 0 ** -1, W = 2.0 ** 1e308;
  localparam real NAN = 0.0 / 0.0, INF = 1.0 / 0.0;
  localparam int X = NAN, Y = INF, Z = int'(-INF), T = $rtoi(1e300);
  localparam longint LL = 1e30;
  wire [A + B + C + D + E + F + G + H + I + J + K + L:0] w;
  wire [M + O + U + V + X + Y + Z + T:0] v;
endmodule
