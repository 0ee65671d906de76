// mode: v95
module ol_v95_edges;
  reg clk, rst_n, d;
  reg q1, q2, q3, q4;
  always @(posedge clk) q1 <= d;
  always @(negedge clk) q2 <= d;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q3 <= 0;
    else q3 <= d;
  always @(clk) if (clk) q4 = d;
  initial begin
    clk = 0; rst_n = 0; d = 1;
    #1 rst_n = 1;
    #1 clk = 1;
    #1 if (q1 !== 1 || q3 !== 1 || q4 !== 1) $display("FAILED posedge");
    clk = 0;
    #1 if (q2 !== 1) $display("FAILED negedge");
    $display("PASSED");
  end
endmodule
