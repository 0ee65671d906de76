// Gate instance arrays with vector connections split across instances, and a scalar repeated to every instance.
module gt_arrays (input [3:0] a, b, input en, output [3:0] y, z);
  nand #1 g [3:0] (y, a, b);
  bufif1 t [0:3] (z, a, en);
endmodule
