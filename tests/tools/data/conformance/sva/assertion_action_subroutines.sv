// Concurrent assertion action blocks calling tasks and functions with sampled values,
// assertion statements with labels inside procedures, assume and cover with actions, and
// a restrict property.
module sa_action_subs (input logic clk, rst, a, b, input logic [3:0] cnt);
  int fails, passes;
  task automatic note_fail(string tag, logic [3:0] v);
    fails++;
    $error("%s failed with %0d at %0t", tag, v, $time);
  endtask
  function automatic void note_pass(); passes++; endfunction
  a_one : assert property (@(posedge clk) disable iff (rst) a |=> b)
    note_pass();
  else
    note_fail("a_one", $sampled(cnt));
  m_env : assume property (@(posedge clk) !(a && rst)) else $warning("env");
  c_both : cover property (@(posedge clk) a ##1 b) begin passes++; $info("covered"); end
  restrict property (@(posedge clk) cnt != 4'hf);
  always @(posedge clk) begin
    p_in_proc : assert property (cnt < 4'he) else note_fail("p_in_proc", cnt);
    if (a) c_in_proc : cover property (b);
  end
endmodule
