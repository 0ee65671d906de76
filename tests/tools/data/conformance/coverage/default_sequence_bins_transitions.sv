// Coverpoints with a default sequence bin, transition bins with repetition forms, bins over
// an expression's value list with the with filter, and wildcard transition bins.
module r44_ds_top (input logic clk, input logic [3:0] st, input logic [1:0] op);
  covergroup cg @(posedge clk);
    cp_st: coverpoint st {
      bins boot = (0 => 1 => 2);
      bins spin = (3 [* 2:4] => 4);
      bins hop = (5 [-> 2] => 6);
      bins skip = (7 [= 3] => 8);
      bins odd [] = {[0:15]} with (item % 2 == 1);
      bins others = default sequence;
    }
    cp_op: coverpoint op {
      wildcard bins any_to_3 = (2'b?? => 2'b11);
      bins seq [] = (0, 1 => 2, 3);
    }
  endgroup
  cg cov = new();
endmodule
