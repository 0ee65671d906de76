module pr_always (input logic clk, rst_n, en, d, output logic q, l, c);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 1'b0;
    else if (en) q <= d;
  always_comb c = d & en;
  always_latch if (en) l <= d;
  always @* begin : comb_named
    if (en) ; 
  end : comb_named
  always @(*) ;
  always #5 ;
endmodule
