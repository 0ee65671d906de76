// Generate block names: a named loop block indexed from outside, an if block named in both
// branches, a case block, a named block nested in a loop, and names of the unnamed blocks
// of the sequence (genblk numbering counts every generate construct of the scope).
module zr_gb_top #(parameter int N = 3, parameter bit WIDE = 1) (output logic [N-1:0] o);
  for (genvar i = 0; i < N; i++) begin : lane
    logic bit_q;
    assign bit_q = i[0];
    assign o[i] = bit_q;
    if (i > 0) begin : link
      wire prev = lane[i-1].bit_q;
    end
  end
  if (WIDE) begin : sel
    localparam int K = 8;
  end else begin : sel
    localparam int K = 4;
  end
  case (N)
    1: begin : pick localparam int M = 1; end
    default: begin : pick localparam int M = 2; end
  endcase
  logic [sel.K-1:0] sized;
  wire w1 = lane[1].link.prev;
  int m = pick.M;
  if (1) begin logic first_unnamed = 1'b1; end
  if (1) begin logic second_unnamed = 1'b0; end
  wire g1 = genblk4.first_unnamed;
  wire g2 = genblk5.second_unnamed;
endmodule
