module sf_cond (input a, b, c, s, output y);
  assign y = s ? a : b;
  specify
    if (s == 1'b1) (a => y) = 1;
    if (s == 1'b0) (b => y) = 1;
    if (a & b) (s => y) = 2;
    if (c ^ a) (c => y) = (1, 1);
    (s => y) = 3;
    ifnone (c => y) = 4;
  endspecify
endmodule
