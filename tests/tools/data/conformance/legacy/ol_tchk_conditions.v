module ol_tchk_cond (clk, d, en, rst, q);
  input clk, d, en, rst;
  output q;
  reg q, ntfr;
  wire d_delayed, clk_delayed;
  always @(posedge clk) if (en) q <= d;
  specify
    $setup(d, posedge clk &&& en, 2, ntfr);
    $hold(posedge clk &&& en == 1'b1, d, 1, ntfr);
    $setuphold(posedge clk &&& (en !== 0), negedge d &&& ~rst, 2, 1, ntfr, , , clk_delayed, d_delayed);
    $recrem(posedge rst, posedge clk, 1, 1, ntfr, en, en);
    $width(posedge clk &&& en, 3, 0, ntfr);
    $period(edge [01, 0x] clk, 8);
    $setup(d, edge [10, x0] clk, 1);
    $nochange(posedge clk &&& en, d, 0, 0);
  endspecify
endmodule
module ol_tchk_cond_tb;
  reg clk, d, en, rst;
  wire q;
  ol_tchk_cond u (clk, d, en, rst, q);
  initial begin
    clk = 0; d = 1; en = 1; rst = 0;
    #10 clk = 1;
    #10 if (q !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
