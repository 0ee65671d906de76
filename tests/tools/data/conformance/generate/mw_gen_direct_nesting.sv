// Conditional generates nested directly in a case item and an else, so that the inner block
// names stand for the outer construct and may be reached from outside; nested loops whose
// localparams size their signals and are read through the loop indices.
module mw_gen_direct_nesting #(parameter int W = 1, parameter bit X = 1) (output logic y, output logic [3:0] z);
  case (W)
    1: if (X) begin : u logic v; assign v = 1'b1; end
       else begin : u logic v; assign v = 1'b0; end
    default: begin : u logic v; assign v = 1'bz; end
  endcase
  if (W > 4) begin : sel logic s; assign s = 1'b1; end
  else if (X) begin : sel logic s; assign s = u.v; end
  else begin : sel logic s; assign s = 1'b0; end
  assign y = u.v ^ sel.s;
  genvar i, j;
  for (i = 0; i < 2; i++) begin : o
    for (j = 0; j < i + 1; j++) begin : n
      localparam int L = i * 2 + j;
      logic [L:0] w;
      assign w = '1;
    end
  end
  localparam int PEEK = o[1].n[1].L;
  logic [PEEK:0] last;
  assign last = o[1].n[1].w;
  assign z = last;
endmodule
