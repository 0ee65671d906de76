module ex_selects;
  logic [31:0] w;
  logic [0:31] rv;
  logic [7:0] m [0:3];
  logic b;
  logic [3:0] n;
  int i = 2;
  initial begin
    b = w[0];
    n = w[7:4];
    n = w[i*4 +: 4];
    n = w[i*4+3 -: 4];
    n = rv[4:7];
    n = rv[i +: 4];
    b = m[1][3];
    n = m[2][7:4];
    n = m[i][i +: 4];
  end
endmodule
