module ex_const;
  localparam int A = 3 + 4 * 2;
  localparam int B = (A > 10) ? A - 10 : A;
  localparam logic [7:0] C = {4'h1, 4'h2};
  localparam int D = $clog2(256) + $bits(C);
  localparam int E = A % 4 ** 2;
  localparam bit F = C inside {8'h12, 8'h34};
  localparam real G = 1.0 / 3;
  localparam int H [3] = '{1, 2, 3};
  localparam int I = H[1] + $size(H);
  logic [D-1:0] w;
  logic [I-1:0] v;
endmodule
