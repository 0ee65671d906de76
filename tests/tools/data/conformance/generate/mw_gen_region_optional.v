// The same generate forms with and without the generate region keywords: a loop with its
// genvar declared outside, a loop with a genvar declared in its header, an if with else if,
// and a case with a default; hierarchical names into each block.
module mw_gen_region_optional (in, out);
  parameter N = 4, SEL = 1;
  input [N-1:0] in;
  output [N-1:0] out;
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : inv
      wire w;
      assign w = ~in[i];
      assign out[i] = w;
    end
  endgenerate
  for (i = 0; i < N; i = i + 2) begin : pair
    wire both;
    assign both = inv[i].w & inv[i + 1].w;
  end
  generate
    if (SEL == 0) begin : mode
      wire m = pair[0].both;
    end else if (SEL == 1) begin : mode
      wire m = ~pair[0].both;
    end else begin : mode
      wire m = 1'b0;
    end
  endgenerate
  case (N)
    1: begin : tail wire t = in[0]; end
    2, 3: begin : tail wire t = in[1]; end
    default: begin : tail wire t = mode.m; end
  endcase
endmodule
