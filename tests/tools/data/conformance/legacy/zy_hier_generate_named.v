// Generate loops with nested generate blocks, ifs and cases inside, named blocks referenced
// hierarchically from outside the loop, and genvars reused by sibling loops.
module zy_hier_generate_named #(parameter N = 4, parameter MODE = 1) (input [N-1:0] a, output [N-1:0] y);
  genvar i, j;
  generate
    for (i = 0; i < N; i = i + 1) begin : stage
      wire t;
      if (i == 0) begin : first
        assign t = a[0];
      end else begin : rest
        assign t = a[i] ^ stage[i-1].t;
      end
      for (j = 0; j <= i; j = j + 1) begin : tap
        wire [i:0] bits;
        assign bits[j] = a[j];
      end
      case (MODE)
        0: begin : m0 assign y[i] = t; end
        1: begin : m1 assign y[i] = ~t; end
        default: begin : md assign y[i] = 1'b0; end
      endcase
    end
    for (i = 0; i < 2; i = i + 1) begin : again
      reg r;
      initial r = i;
    end
  endgenerate
  wire last = stage[N-1].t;
  wire deep = stage[2].tap[1].bits[1];
  wire chosen = stage[1].m1.t;
  initial #1 if (again[1].r !== 1'b1) $display("FAILED");
endmodule

module zy_hier_generate_named_top;
  wire [3:0] y;
  zy_hier_generate_named #(.N(4), .MODE(1)) u (4'b1011, y);
  wire peek = u.stage[3].rest.t;
  initial #2 $display("PASSED");
endmodule
