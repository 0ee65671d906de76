module gn_nested #(parameter int N = 3, parameter string KIND = "fast") (input logic [N-1:0] a, output logic [N-1:0] y);
  for (genvar i = 0; i < N; i++) begin : row
    for (genvar j = 0; j <= i; j++) begin : col
      localparam int IDX = i * N + j;
      logic t;
      assign t = a[i] ^ a[j];
    end
    if (i == 0) begin : first
      assign y[i] = a[i];
    end else if (i == N - 1) begin : last
      assign y[i] = row[i - 1].col[0].t;
    end else begin : mid
      assign y[i] = ~a[i];
    end
  end
  if (KIND == "fast") begin : g_fast
    logic f;
  end else if (KIND == "small") begin : g_small
    logic s;
  end
  case (N)
    1: begin : one wire w1; end
    2, 3: begin : few wire w2; end
    default: begin : many wire w3; end
  endcase
  generate
    genvar g;
    for (g = 0; g < 2; g = g + 1) begin : old
      wire o;
    end
  endgenerate
  wire probe = row[1].col[1].t;
endmodule
