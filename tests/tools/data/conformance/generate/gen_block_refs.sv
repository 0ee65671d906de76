// References into generate loop and conditional blocks: their localparams, variables and a block chosen by a parameter.
module gn_block_refs #(parameter int N = 2);
  for (genvar i = 0; i < 2; i++) begin : g
    localparam int P = i * 3;
    int v;
  end
  if (N > 1) begin : pick
    int val = 7;
  end else begin : pick
    byte val = 1;
  end
  localparam int Q = g[1].P;
  initial begin
    g[0].v = Q;
    pick.val = g[0].v;
  end
endmodule
