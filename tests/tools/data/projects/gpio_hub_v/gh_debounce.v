`include "gh_defs.vh"
// Per-pin debouncing: a pin's output follows its input once it held for 2**CW ticks.
module gh_debounce (clk, rst_n, tick, d, q);
  parameter W = 8;
  parameter CW = 4;
  input clk, rst_n, tick;
  input [W-1:0] d;
  output [W-1:0] q;
  reg [W-1:0] q;
  genvar i;
  generate
    for (i = 0; i < W; i = i + 1) begin : pin
      reg [CW-1:0] cnt;
      always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
          cnt <= {CW{1'b0}};
          q[i] <= 1'b0;
        end else if (d[i] == q[i]) cnt <= {CW{1'b0}};
        else if (tick) begin
          cnt <= cnt + 1'b1;
          if (&cnt) q[i] <= d[i];
        end
    end
  endgenerate
endmodule
