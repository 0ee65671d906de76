// Generate regions (generate ... endgenerate) in an interface and in a program, holding
// loops, conditionals, declarations and a loose item, beside generate constructs without a
// region in the same bodies.
interface q4_gr_ifc #(parameter int N = 2) (input logic clk);
  logic [N-1:0] v;
  generate
    for (genvar i = 0; i < N; i++) begin : bit_g
      logic seen;
      always_ff @(posedge clk) seen <= v[i];
    end
    if (N > 1) begin : wide
      logic both;
      assign both = &v;
    end
    logic extra;
  endgenerate
  generate endgenerate
endinterface
program q4_gr_prg #(parameter int M = 3) (input logic clk);
  int hits [M];
  generate
    for (genvar k = 0; k < M; k++) begin : per
      initial hits[k] = k;
    end
    case (M)
      3: begin : three
        initial $display("three");
      end
      default: ;
    endcase
  endgenerate
  if (M == 3) begin : direct
    initial $display("direct");
  end
endprogram
module q4_gr_top;
  logic clk;
  q4_gr_ifc #(4) i0 (.clk);
  q4_gr_prg p0 (.clk);
endmodule
