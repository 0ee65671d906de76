// Action blocks of concurrent assertions: a pass statement alone, both branches, an else alone, and blocks.
module ze_action_blocks (input logic clk, req, ack);
  int passes, fails;
  a_pass: assert property (@(posedge clk) req |=> ack) passes++;
  a_both: assert property (@(posedge clk) req |=> ack) $info("ok"); else $error("no ack after req at %0t", $time);
  a_else: assert property (@(posedge clk) req |-> ##[1:3] ack) else begin
    fails++;
    $warning("late ack, %0d so far", fails);
  end
  a_empty: assert property (@(posedge clk) !(req && ack)) else $fatal(2, "req with ack");
  m_both: assume property (@(posedge clk) ack |-> $past(req)) begin passes++; end else fails++;
  c_stmt: cover property (@(posedge clk) req ##1 ack) $display("covered");
endmodule
