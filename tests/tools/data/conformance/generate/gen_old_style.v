module gn_old #(parameter N = 3) (input [N-1:0] a, output [N-1:0] y);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : g
      wire t;
      assign t = a[i];
      assign y[i] = t;
    end
    if (N > 2) begin : big
      wire extra;
    end
    else begin : little
      wire extra;
    end
    case (N)
      1: begin : one end
      default: begin : many end
    endcase
  endgenerate
  wire peek = g[0].t;
endmodule
