// hdlx2: -m sv2017
// Without generated names an unlabelled loop body is warned of.
module m;
  genvar i;
  for (i = 0; i < 2; i = i + 1) wire w;
endmodule
