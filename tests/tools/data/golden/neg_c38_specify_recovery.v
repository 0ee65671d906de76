// hdlx2: -m v2001
// One syntax error inside a specify block is reported once: the valid timing checks, edge
// descriptors, conditions and paths after it in the same block are not read again as module
// items, and a block that lost its endspecify leaves the units after it to be read as such.
module neg_c38_specify_timing(input d, input clk, input en, output q);
  specify
    $setup(d, posedge clk 1);
    $setup(d, edge [01] clk, 1);
    $hold(posedge clk &&& en, d, 1);
    (d => q) = (1, 2);
    if (en) (clk *> q) = 3;
  endspecify
  assign q = d;
endmodule
module neg_c38_specify_last(input d, input clk, output q);
  specify
    (d => q) = 1;
    $width(negedge clk &&& d, 2;
  endspecify
  assign q = d;
endmodule
module neg_c38_specify_unclosed(input d, input clk, output q);
  specify
    $setup(d, edge [10, x1] clk, 1);
endmodule
module neg_c38_specify_after(input d, input clk, output q);
  specify
    $recovery(posedge clk, d, 1);
  endspecify
  assign q = d;
endmodule
