module as_nba (input clk, d, output reg q1, q2, q3);
  always @(posedge clk) begin
    q1 <= d;
    q2 <= #1 d;
    q3 <= @(negedge clk) d;
  end
endmodule
