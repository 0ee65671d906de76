// generate regions beside constructs written without them, counted as one sequence of
// constructs for the genblk numbers, a named loop inside an unnamed if, and the loop's
// blocks named through the generated name.
module zw_g18_mix #(parameter int N = 2) (output logic [2:0] y);
  generate
    if (N > 0) begin
      logic a = 1'b1;
    end
  endgenerate
  if (N > 1) begin
    for (genvar i = 0; i < N; i++) begin : lanes
      logic b = 1'b1;
    end
  end
  generate
    case (N)
      2: begin logic c = 1'b1; end
      default: begin logic c = 1'b0; end
    endcase
  endgenerate
  assign y = {genblk1.a, genblk2.lanes[N-1].b, genblk3.c};
endmodule
