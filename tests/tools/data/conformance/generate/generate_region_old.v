// A generate region with a loop, an if and a case, named blocks and a genvar declared in the region.
module gn_region_old (a, y);
  parameter N = 3;
  input [N-1:0] a;
  output [N-1:0] y;
  generate
    genvar i;
    for (i = 0; i < N; i = i + 1) begin : bitn
      if (i == 0) begin : first
        assign y[i] = a[i];
      end else begin : rest
        assign y[i] = a[i] ^ a[i-1];
      end
    end
    case (N)
      3: begin : three
        wire marker = 1'b1;
      end
    endcase
  endgenerate
endmodule
