// Generate loops, conditionals and case generates, labelled and not.
module gen #(parameter N = 4, parameter MODE = 1) (input [N-1:0] a, output [N-1:0] y, output z);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : g
      assign y[i] = ~a[i];
    end
    if (MODE == 0) begin : m0
      assign z = a[0];
    end else if (MODE == 1) begin : m1
      assign z = ^a;
    end else begin
      assign z = 1'b0;
    end
    case (N)
      1: begin : one
        wire w;
      end
      2, 3: ;
      default: begin : many
        wire [N-1:0] w;
      end
    endcase
  endgenerate
  for (i = 0; i < 2; i = i + 1)
    assign y[i] = a[i];
endmodule
