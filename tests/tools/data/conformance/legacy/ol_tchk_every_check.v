module ol_tchk_all (clk, d, rst, en, q);
  input clk, d, rst, en;
  output q;
  reg q, notifier;
  always @(posedge clk or posedge rst)
    if (rst) q <= 0;
    else q <= d;
  specify
    specparam tsu = 2, th = 1, trec = 1, trem = 1, tw = 4, tp = 10, tskew = 1, tnc = 1;
    $setup(d, posedge clk, tsu, notifier);
    $hold(posedge clk, d, th, notifier);
    $setuphold(posedge clk, d, tsu, th, notifier);
    $recovery(negedge rst, posedge clk, trec, notifier);
    $removal(negedge rst, posedge clk, trem, notifier);
    $recrem(negedge rst, posedge clk, trec, trem, notifier);
    $skew(posedge clk, negedge clk, tskew, notifier);
    $timeskew(posedge clk, negedge rst, tskew, notifier);
    $fullskew(posedge clk, negedge rst, tskew, tskew, notifier);
    $period(posedge clk, tp, notifier);
    $width(posedge clk, tw, 0, notifier);
    $nochange(posedge clk, d, tnc, tnc, notifier);
    $setup(d, posedge clk, tsu);
    $width(negedge clk, tw);
  endspecify
endmodule
module ol_tchk_all_tb;
  reg clk, d, rst, en;
  wire q;
  ol_tchk_all u (clk, d, rst, en, q);
  initial begin
    clk = 0; d = 1; rst = 0; en = 1;
    #10 clk = 1;
    #10 if (q !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
