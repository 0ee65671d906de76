// Generate loops with increments by ++, +=, a multiplying step and a genvar expression in the condition.
module gn_loop_forms;
  for (genvar i = 0; i < 3; i++) begin : inc
    localparam int V = i;
  end
  for (genvar j = 0; j < 8; j += 4) begin : step
    logic b;
  end
  for (genvar k = 1; k <= 8; k = k * 2) begin : dbl
    logic [k-1:0] w;
  end
  for (genvar m = 4; m > 0; m--) begin : down
    logic d;
  end
  localparam int LAST = inc[2].V + $bits(dbl[8].w);
endmodule
