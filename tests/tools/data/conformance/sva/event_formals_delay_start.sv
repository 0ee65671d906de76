// Sequences starting with a delay, an event formal used as the clock, and a procedural cycle delay with a variable count.
module ze_event_formals (input logic clk, a, b);
  default clocking cb @(posedge clk); endclocking
  sequence s_late; ##2 a ##1 b; endsequence
  sequence s_on(event e, x); @(e) x [*2]; endsequence
  property p_on(event e = posedge clk, x = a); @(e) x |-> ##1 !x; endproperty
  assert property (s_late |-> a);
  cover property (s_on(negedge clk, b));
  assert property (p_on());
  assert property (p_on(.x(b)));
  int k = 3;
  initial begin
    ##(k);
    ##(k + 1) $display("later");
    ##1;
  end
endmodule
