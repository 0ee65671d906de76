// Arrays of gate and switch instances over ascending and descending ranges, with terminals
// that are whole vectors (split bit by bit), single bits (shared by every instance),
// concatenations and part selects.
module nqg_arrays (input [3:0] a, b, input en, output [3:0] y, z, output [7:0] w, inout [1:0] p, q);
  and nqg_and [3:0] (y, a, b);
  nand #1 nqg_nand [0:3] (z, a, en);
  or nqg_or [1:0] ({w[1], w[0]}, a[1:0], b[3:2]);
  bufif1 (strong0, strong1) #(1, 2, 3) nqg_tri [5:2] (w[5:2], a, en);
  tranif1 nqg_pass [1:0] (p, q, en);
  not nqg_inv [7:6] (w[7:6], {a[3], b[3]});
endmodule
