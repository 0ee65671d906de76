// Packed and unpacked arrays of many shapes: several packed dimensions, unpacked dimensions
// given by size and by range in both directions, slices, part selects of elements and copies.
module zv_ass_top;
  logic [3:0][1:0][7:0] pk3;
  bit [0:7] up_rev [4:1];
  byte mem [2][3];
  int cube [0:1][2][3:0];
  logic [1:0][3:0] rows [2];
  initial begin
    pk3 = '0;
    pk3[2] = 16'habcd;
    pk3[1][0] = 8'h12;
    pk3[3][1][7:4] = 4'h9;
    pk3[0][1][3-:2] = 2'b11;
    up_rev[4] = 8'b1;
    up_rev[3:2] = '{8'h2, 8'h3};
    mem = '{'{1, 2, 3}, '{4, 5, 6}};
    mem[1][0 +: 2] = mem[0][1:2];
    cube[1][0] = '{3: 1, default: 0};
    rows[0] = {4'h1, 4'h2};
    rows[1][1] = rows[0][0];
    $display("%h %p %p %0d", pk3, up_rev, mem, cube[1][0][3]);
    $display("%0d %0d %h", $size(pk3, 2), $size(cube, 3), rows[1]);
  end
endmodule
