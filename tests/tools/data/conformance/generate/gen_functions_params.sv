module gn_fp #(parameter int N = 8);
  function automatic int log2(int v);
    int r = 0;
    while ((1 << r) < v) r++;
    return r;
  endfunction
  localparam int L = log2(N);
  for (genvar i = 0; i < L; i++) begin : lv
    localparam int SZ = N >> i;
    logic [SZ-1:0] bus;
  end
  genvar g;
  for (g = N; g > 0; g = g / 2) begin : down
    logic x;
  end
endmodule
