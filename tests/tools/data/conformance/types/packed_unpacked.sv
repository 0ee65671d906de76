module ty_arrays;
  logic [3:0][7:0] packed2d;
  logic [7:0] mem [0:255];
  logic [7:0] mem2 [256];
  int matrix [4][8];
  bit [1:0][2:0][3:0] p3;
  logic [7:0] u3 [2][3][4];
  logic [0:7] ascending;
  wire [15:0] wbus [3:0];
  initial begin
    packed2d = 32'hdeadbeef;
    packed2d[2] = 8'h11;
    packed2d[1][3:0] = 4'h2;
    mem[5] = packed2d[0];
    matrix[1][2] = 3;
    p3[1][2][3] = 1'b1;
    u3[1][2][3] = 8'hff;
    mem2 = mem;
    ascending[0] = 1'b1;
  end
  assign wbus[0] = 16'h1;
endmodule
