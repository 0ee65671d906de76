// cover sequence with a clock and disable iff, with a default clock, with a pass statement and inside an always block.
module ze_cover_seq (input logic clk, rst, a, b);
  default clocking @(posedge clk); endclocking
  int n;
  c1: cover sequence (@(posedge clk) disable iff (rst) a ##1 b);
  c2: cover sequence (a ##[1:2] b) n++;
  c3: cover sequence (disable iff (rst) a [*2]);
  always @(posedge clk) begin
    c4: cover sequence (b ##1 a) n += 2;
  end
endmodule
