module pr_timing (input clk, input d);
  reg q, r;
  reg [3:0] cnt;
  initial begin
    q = 0;
    #10 q = 1;
    #(2 + 3) q = 0;
    @(posedge clk) q = d;
    q = #5 d;
    q <= #3 d;
    q <= @(posedge clk) d;
    q <= repeat (2) @(posedge clk) d;
    repeat (3) @(negedge clk);
    wait (d) r = 1;
    forever #5 cnt = cnt + 1;
  end
endmodule
