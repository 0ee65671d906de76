// Labels of the branch blocks of if- and case-generates belong to the scope around the
// construct: the branches of one construct may share a label, separate constructs of one
// scope may not, and no other declaration of the scope may take it.
module neg_generate_labels(input a);
  localparam P = 1;
  if (P) begin : g1 end else if (P > 1) begin : g1 end else begin : g1 end
  case (P) 0: begin : g2 end 1: if (P) begin : g2 end default: begin : g2 end endcase
  if (P) for (genvar i = 0; i < 2; i++) begin : g3 end
  if (!P) for (genvar i = 0; i < 2; i++) begin : g3 end
  if (P) begin : outer if (P) begin : inner end end else begin : outer if (P) begin : inner end end
  wire inner;
  if (P) begin : dup1 end
  if (!P) begin : dup1 end
  generate
    case (P) 0: begin : dup2 end endcase
  endgenerate
  if (P) begin : dup2 end
  if (P) begin : w end
  wire w;
  for (genvar i = 0; i < 2; i++) begin : lp
    if (i) begin : b end
    if (!i) begin : b end
  end
  for (genvar i = 0; i < 2; i++) begin : loop_label end
  if (P) begin : loop_label end
endmodule
