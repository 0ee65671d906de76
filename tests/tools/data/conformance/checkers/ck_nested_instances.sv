// Checkers instantiating checkers: a wrapper passes its formals, sequences and an event on
// to inner checkers; the outer one is placed in a module, an always procedure and a
// generate loop.
checker k45_inner_resp (sequence req_s, logic ack, event clk);
  a_resp: assert property (@clk req_s |-> ##[1:4] ack);
endchecker

checker k45_inner_mutex (logic a, b, event clk);
  a_mutex: assert property (@clk !(a && b));
endchecker

checker k45_outer (logic req, ack, nack, event clk = $inferred_clock);
  sequence s_req;
    @clk $rose(req);
  endsequence
  k45_inner_resp r1 (s_req, ack | nack, clk);
  k45_inner_mutex m1 (ack, nack, clk);
  if (1) begin : g_extra
    k45_inner_mutex m2 (.a(req), .b(nack), .clk(clk));
  end
endchecker

module k45_ck_nest_use #(parameter int N = 2) (input logic clk, input logic [N-1:0] req, ack, nack);
  default clocking @(posedge clk); endclocking
  for (genvar i = 0; i < N; i++) begin : g_port
    k45_outer u_outer (req[i], ack[i], nack[i]);
  end
  always @(posedge clk) begin
    k45_outer u_proc (req[0], ack[0], nack[0], posedge clk);
  end
endmodule
