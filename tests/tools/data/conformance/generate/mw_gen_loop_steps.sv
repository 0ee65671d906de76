// Generate loops stepping every way: a genvar declared inside a generate region, a loop
// counting down with a decrement, steps by a compound assignment, by a shift and by a prefix
// increment; empty named blocks in a conditional and after an empty else.
module mw_gen_loop_steps;
  generate
    genvar i;
    for (i = 0; i < 2; i++) begin : up
      wire w;
    end
  endgenerate
  for (genvar j = 3; j >= 0; j--) begin : down
    wire w;
  end
  for (genvar k = 0; k < 8; k += 2) begin : by_two
    wire w;
  end
  for (genvar h = 8; h > 0; h = h >> 1) begin : halving
    wire w;
  end
  for (genvar p = 0; p < 2; ++p) begin : pre
    wire w;
  end
  if (1) begin : empty_then
  end
  if (0) ; else begin : empty_else
  end
  wire all_w = up[1].w & down[0].w & by_two[6].w & halving[1].w & pre[0].w;
endmodule
