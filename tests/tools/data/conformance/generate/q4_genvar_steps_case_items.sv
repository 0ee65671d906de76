// Generate loops with every step form (prefix and postfix increment and decrement, each
// compound assignment), an initialisation of a genvar declared before, case generates with
// several expressions an item and a default with and without a colon, blocks labelled before
// begin and after it, and a generate item standing alone without begin.
module q4_gsc_top #(parameter int MODE = 2, parameter int N = 8);
  genvar k;
  logic [N-1:0] v;
  for (genvar i = 0; i < 2; ++i) begin : inc_pre
    assign v[i] = 1'b0;
  end
  for (genvar i = 3; i >= 2; i--) begin : dec_post
    assign v[i] = 1'b1;
  end
  for (genvar i = 5; i > 4; --i) begin : dec_pre
    assign v[i] = 1'b0;
  end
  for (k = 1; k < 4; k <<= 1) begin : shl
    localparam int K = k;
  end
  for (k = 8; k > 1; k >>= 1) begin : shr
    localparam int K = k;
  end
  for (genvar i = 1; i < 20; i *= 3) begin : mul
    localparam int K = i;
  end
  for (genvar i = 9; i > 0; i -= 4) begin : sub
    localparam int K = i;
  end
  for (genvar i = 0; i < 6; i += 3) begin : add
    localparam int K = i;
  end
  for (genvar i = 16; i > 1; i /= 2) begin : dv
    localparam int K = i;
  end
  for (genvar i = 6; i == 6; i %= 4) begin : md
    localparam int K = i;
  end
  for (genvar i = 0; i < 1; i++) assign v[4] = 1'b1;
  for (genvar i = 0; i < 1; i = i + 1)
    if (i == 0) assign v[6] = 1'b0;
    else assign v[6] = 1'b1;
  case (MODE)
    0, 1: begin : low
      assign v[7] = 1'b0;
    end
    2, 3, 4: high: begin
      assign v[7] = 1'b1;
    end
    default assign v[7] = 1'bx;
  endcase
  case (N)
    8: ;
    default: begin : other
      initial $display("N=%0d", N);
    end
  endcase
  if (MODE > 1) begin : big
    if (N > 4) wide: begin
      logic w;
    end : wide
  end
endmodule
