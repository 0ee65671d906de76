// Consecutive repetition over a range and the [*] and [+] shorthands, goto and non-consecutive
// repetition with a formal count, a local output formal passed back to the caller's local
// variable, and .matched and .triggered of sequence instances with arguments.
module sv_rglo_top (input logic clk, rst, a, b, c, input logic [3:0] d);
  default clocking dck @(posedge clk); endclocking
  default disable iff (rst);
  sequence s_burst;
    a [*3:5] ##1 b [*] ##1 c [+];
  endsequence
  sequence s_goto(x, n = 2);
    x [->n] ##1 !x [=1:2];
  endsequence
  sequence s_local_out(local output int cnt);
    (a, cnt = 0) ##1 (b, cnt++) [*1:3];
  endsequence
  sequence s_use_out;
    int k;
    s_local_out(k) ##1 (d == k[3:0]);
  endsequence
  a_burst : assert property (s_burst |=> s_goto(b));
  c_out : cover sequence (s_use_out);
  initial begin
    wait (s_goto(c, 1).triggered);
    @(s_burst);
  end
  always @(posedge clk) if (s_goto(a).matched) $display("goto");
endmodule
