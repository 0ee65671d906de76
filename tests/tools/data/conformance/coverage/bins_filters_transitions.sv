module cv_filters (input logic clk, input logic [3:0] a);
  covergroup cg @(posedge clk);
    cp: coverpoint a {
      bins even[] = {[0:15]} with (item % 2 == 0);
      bins trans = (1, 2 => 3, 4);
      bins seq = (1 => 2 [*2:3] => 3);
      bins nonc = (4 [= 2]);
    }
    cp2: coverpoint a[1:0] iff (a != 0);
    cx: cross cp, cp2 {
      bins sel = binsof(cp.even) intersect {2, 4};
    }
  endgroup
  cg c = new;
endmodule
