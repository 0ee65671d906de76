// cover sequence and cover property over sequences with local variables, match items,
// first_match and goto repetition, with disable iff and statements run on each match.
module za_cover_sequence_locals (input logic clk, rst, a, b, input logic [3:0] tag, input logic [3:0] resp);
  int matched;
  sequence za_s_tagged;
    logic [3:0] t;
    (a, t = tag) ##1 b [->1] ##0 (resp == t);
  endsequence
  sequence za_s_burst(int len = 4);
    int n;
    (a, n = 0) ##1 first_match((b, n++) [*1:$] ##1 !b) ##0 (n <= len);
  endsequence
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  za_c1: cover sequence (za_s_tagged) matched++;
  za_c2: cover sequence (disable iff (!rst && a && b) za_s_burst(2)) begin
    matched += 2;
    $display("short burst");
  end
  cover sequence (@(negedge clk) za_s_burst());
  cover property (za_s_tagged ##1 za_s_burst(8));
endmodule
