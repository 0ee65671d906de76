// A parameter given the unbounded value $, tested with $isunbounded in a generate condition
// and used as the upper bound of sequence delay and repetition ranges.
module sy_unbounded_param #(parameter int MAX_WAIT = $, parameter int REP = 3) (input logic clk, req, ack);
  if ($isunbounded(MAX_WAIT)) begin : g_open
    a_eventually : assert property (@(posedge clk) req |-> ##[1:MAX_WAIT] ack);
  end else begin : g_bounded
    a_within : assert property (@(posedge clk) req |-> ##[1:MAX_WAIT] ack);
  end
  a_reps : assert property (@(posedge clk) req [*1:MAX_WAIT] ##1 ack [*REP]);
  c_goto : cover property (@(posedge clk) ack [->1:MAX_WAIT]);
endmodule
module sy_unbounded_top (input logic clk, req, ack);
  sy_unbounded_param u_open (clk, req, ack);
  sy_unbounded_param #(.MAX_WAIT(8)) u_eight (clk, req, ack);
endmodule
