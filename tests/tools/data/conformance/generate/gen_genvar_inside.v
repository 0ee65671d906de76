module gn_gv_inside (input [3:0] a, output [3:0] y);
  generate
    genvar i;
    for (i = 0; i < 4; i = i + 1) begin : g
      genvar j;
      for (j = 0; j < 1; j = j + 1) begin : h
        assign y[i] = a[i];
      end
    end
  endgenerate
endmodule
