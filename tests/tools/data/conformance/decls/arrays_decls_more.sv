module de_arrays_more;
  logic [3:0][7:0] packed2d;
  logic [7:0] unpk [0:3][2];
  bit [1:0][3:0] mixed [2][3];
  int dyn [] = '{1, 2, 3};
  int dyn2 [][];
  int q [$] = {};
  int aa [string] = '{"a": 1, "b": 2, default: 0};
  int ai [int];
  byte bytes [] = new[4];
  typedef int matrix_t [2][2];
  matrix_t mx = '{'{1, 0}, '{0, 1}};
  logic [7:0] mem [16] = '{default: 8'hff};
  int n;
  initial begin
    packed2d[2] = 8'h5;
    packed2d[1][3:0] = 4'ha;
    unpk[1][0] = packed2d[2];
    mixed[1][2][0] = 4'h3;
    dyn2 = new[2];
    dyn2[0] = new[3];
    n = aa["a"] + mx[1][1] + mem[15] + dyn[2];
    n = $size(mixed, 1) + $size(mixed, 3);
    ai[-1] = 1;
    bytes[0] = 8'd1;
  end
endmodule
