// An edge (posedge a, negedge b iff c) is an event, not a value: it stands in an event
// control, a clocking event, a module path, and as the actual or default of an event formal
// of a sequence, property or checker; as the argument of a function, a task or a system
// task it is refused.
checker s49_on_event(logic x, event e = posedge x);
  a_x: assert property (@e x);
endchecker
module s49_event_expressions_clean(input logic clk, en, a, output logic q);
  sequence s_at(event ev, logic v); @(ev) v; endsequence
  always @(posedge clk iff en or negedge a) q <= a;
  clocking cb @(negedge clk); input a; endclocking
  covergroup cg @(posedge clk); coverpoint a; endgroup
  assert property (s_at(posedge clk, a));
  initial wait (s_at(negedge clk, a).triggered);
  s49_on_event c1(a);
  s49_on_event c2(a, posedge clk);
  specify
    (posedge clk => (q +: a)) = 1;
  endspecify
endmodule
module neg_s49_event_expressions(input logic clk, a);
  function automatic bit f(bit x); return x; endfunction
  task automatic t(input bit x); endtask
  bit y;
  initial y = f(posedge clk);
  initial t(negedge clk iff a);
  initial $display(posedge clk);
endmodule
