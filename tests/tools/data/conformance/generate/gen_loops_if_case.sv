module gn_basic #(parameter int N = 4, parameter int MODE = 1) (input logic [N-1:0] a, output logic [N-1:0] y);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : bit_g
      assign y[i] = ~a[i];
    end
  endgenerate
  for (genvar j = 0; j < N; j++) begin : inline_g
    logic t;
    assign t = a[j];
  end
  if (MODE == 0) begin : m0
    logic z;
  end else if (MODE == 1) begin : m1
    logic o;
  end else begin : mx
  end
  case (MODE)
    0: begin : c0 logic c; end
    1, 2: begin : c12 logic c; end
    default: begin : cd logic c; end
  endcase
  for (genvar k = 0; k < 2; k++) begin : outer
    for (genvar m = 0; m < 2; m++) begin : inner
      if (k == m) begin : diag
        logic d;
      end
    end
  end
  if (N > 2) logic unnamed_if_var;
  for (genvar u = 0; u < 2; u++) ;
  logic probe;
  assign probe = inline_g[0].t | outer[1].inner[1].diag.d;
endmodule
