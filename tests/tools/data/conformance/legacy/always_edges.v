module lg_edges (clk, rst, d, q, q2);
  input clk, rst, d;
  output q, q2;
  reg q, q2;
  always @(posedge clk or posedge rst)
    if (rst) q <= 1'b0;
    else q <= d;
  always @(negedge clk)
    q2 <= q;
  always @(clk or d) ;
endmodule
