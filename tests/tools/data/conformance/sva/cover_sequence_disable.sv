// cover sequence with a clock and disable condition, with a default clocking, with a
// sequence instance and with a pass statement, next to cover property of the same forms.
module sa_cover_seq (input logic clk, rst, a, b, c);
  default clocking dc @(posedge clk); endclocking
  sequence s_abc; a ##1 b ##[1:2] c; endsequence
  int n;
  cover sequence (@(posedge clk) disable iff (rst) a ##1 b);
  cover sequence (s_abc);
  cover sequence (disable iff (rst) s_abc) n++;
  c_lbl : cover sequence (a [*2] ##1 c) $display("seen");
  cover property (disable iff (rst) s_abc);
  cover property (s_abc) n += 2;
endmodule
