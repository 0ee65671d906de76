module generate_forms_m #(parameter N = 3) (input [N-1:0] a, output [N-1:0] y);
  for (genvar i = 0; i < N; i++) begin : g
    if (i == 0) begin : f assign y[i] = a[i]; end
    else begin : r assign y[i] = a[i] ^ y[i-1]; end
  end
  if (N > 2) begin : big localparam K = 1; end
  case (N) 3: begin : three end endcase
  for (genvar j = N - 1; j >= 0; j = j - 1) begin : down end
  wire x = g[0].f.y;
endmodule
