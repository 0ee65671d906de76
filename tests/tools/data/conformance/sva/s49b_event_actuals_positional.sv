// An event list with edges as a positional actual followed by more actuals: of sequence and
// property instances and of checker instances, with or, iff and edge; the list ends at the
// comma and the next actual binds to the next formal. By name, commas may join the events.
checker s49b_eap_stable(event ck, logic sig, logic en = 1'b1);
  a_stable: assert property (@ck en |-> $stable(sig));
endchecker
module s49b_event_actuals_positional(input logic clk, rst_n, en, a, b);
  sequence s_on(event e, x);
    @(e) x ##1 x;
  endsequence
  property p_follow(event e, x, y);
    @(e) x |=> y;
  endproperty
  a_or: assert property (s_on(posedge clk or negedge rst_n, a));
  a_iff: assert property (p_follow(posedge clk iff en, a, b));
  a_iff_or: assert property (p_follow(posedge clk iff en or negedge rst_n, a, b));
  a_edge: assert property (p_follow(edge clk, b, a));
  a_named: assert property (s_on(.e(posedge clk, negedge rst_n), .x(b)));
  s49b_eap_stable c_or (posedge clk or negedge rst_n, a);
  s49b_eap_stable c_iff (posedge clk iff en, b, en);
  s49b_eap_stable c_named (.ck(negedge clk, posedge rst_n), .sig(a));
  always @(posedge clk) begin
    s49b_eap_stable c_proc (negedge clk or posedge rst_n, b, 1'b1);
  end
endmodule
