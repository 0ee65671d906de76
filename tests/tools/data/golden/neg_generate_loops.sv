// Generate conditions and loop bounds are constant; a generate loop assigns a genvar.
module neg_generate_loops(input [3:0] n, input a);
  localparam L = 0;
  integer k;
  genvar i;
  for (i = 0; i < n; i++) begin : bound end
  for (k = 0; k < 2; k = k + 1) begin : integer_index end
  for (L = 0; L < 2; L++) begin : param_index end
  if (a) begin : condition end
  case (a) 0: begin : selector end endcase
endmodule
