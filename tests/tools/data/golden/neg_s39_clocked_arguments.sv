// A clocked sequence (@(edge) expr) is no value: it is refused as the argument of a task
// or function. A sequence or property instance takes its clock from the instance and warns
// about a clocked argument.
module s39_clocked_arguments_clean;
  logic clk, a, b;
  function automatic int f(logic x); return x; endfunction
  task automatic t(input logic x); endtask
  sequence s(x); x ##1 b; endsequence
  int y;
  initial y = f(a);
  initial t(a && b);
  assert property (@(posedge clk) s(a));
endmodule
module neg_s39_clocked_arguments;
  logic clk, a, b;
  function automatic int f(logic x); return x; endfunction
  task automatic t(input logic x); endtask
  sequence s(x); x ##1 b; endsequence
  int y;
  initial y = f(@(posedge clk) a);
  initial t(@(negedge clk) a);
  assert property (@(posedge clk) s(@(posedge clk) a));
endmodule
