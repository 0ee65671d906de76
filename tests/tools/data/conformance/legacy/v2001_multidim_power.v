// Verilog 2001 multi-dimensional arrays, the power operator, arithmetic shifts, $signed and indexed part selects.
module lg01_multidim;
  reg [7:0] cube [0:1][0:2][0:3];
  reg signed [15:0] s;
  reg [15:0] u;
  integer p;
  initial begin
    cube[1][2][3] = 8'hff;
    cube[0][0][0][7:4] = 4'h3;
    p = 2 ** 8;
    s = -16'sd256 >>> 4;
    u = 16'h8000 <<< 1;
    s = $signed(u[7:0]);
    u[8 +: 4] = 4'hf;
    u[15 -: 2] = $unsigned(s[1:0]);
  end
endmodule
