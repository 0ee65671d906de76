// disable iff over a sequence's triggered method, clocking events with iff, ##0 fusion, and
// match items that call functions and system tasks with local variables.
module za_disable_triggered_match_calls (input logic clk, en, rst, a, b, input logic [7:0] x);
  sequence za_s_reset;
    @(posedge clk) rst ##1 rst;
  endsequence
  function automatic void za_note(int v);
    $display("value %0d", v);
  endfunction
  property za_p_logged;
    int v;
    @(posedge clk iff en) disable iff (za_s_reset.triggered)
      (a, v = x, za_note(v)) ##1 (b, $display("b at %0d", v)) |-> x != v;
  endproperty
  assert property (za_p_logged);
  assert property (@(posedge clk iff en) a ##0 b |-> ##0 x[0]);
  assert property (@(posedge clk) (a ##1 b) ##0 (b [*2]) |=> a);
  cover property (@(negedge clk iff !rst) disable iff (rst) a ##0 !b);
endmodule
