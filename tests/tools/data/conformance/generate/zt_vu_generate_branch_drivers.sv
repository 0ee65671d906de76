// Variables driven from generate branches: one continuous assignment, flip-flop or
// combinational block in each branch of an if, a case and a loop of alternating kinds.
module zt_vu_generate_branch_drivers #(parameter int MODE = 1) (input logic clk, input logic [3:0] a, b, output logic [3:0] y, z, w);
  if (MODE == 0) begin : g0
    assign y = a;
  end else begin : g1
    assign y = b;
  end
  case (MODE)
    0: begin : c0 always_ff @(posedge clk) z <= a; end
    1: begin : c1 always_ff @(posedge clk) z <= b; end
    default: begin : cd always_comb z = '0; end
  endcase
  for (genvar i = 0; i < 4; i++) begin : lanes
    if (i % 2) begin : odd
      assign w[i] = a[i];
    end else begin : even
      always_comb w[i] = b[i];
    end
  end
endmodule
