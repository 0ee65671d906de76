// Sequence match items calling a system task and a void function
// and updating local variables by increment and compound assignment.
module sv_mic_top (input logic clk, a, b, input logic [3:0] d);
  int log_count;
  function void note(int v); log_count += v; endfunction
  sequence s_calls;
    int n, m;
    @(posedge clk) (a, n = 0, m = 1, $display("start"), note(1)) ##1 (b, n++, m += d)
      ##1 (n == 1 && m > 0, note(n));
  endsequence
  c_calls : cover property (s_calls);
endmodule
