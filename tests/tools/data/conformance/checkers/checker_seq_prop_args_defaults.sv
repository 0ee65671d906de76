// Checker formals typed sequence and property with default actuals, a checker whose default
// clock and disable come from the instantiation context, and connections by name with .*.
module ch_ctx_top (input logic clk, rst, req, gnt);
  checker ch_req_gnt (sequence s_req = req, property p_gnt = ##[1:4] gnt,
                      event ck = $inferred_clock, untyped dis = $inferred_disable);
    a_rg : assert property (@ck disable iff (dis) s_req |-> p_gnt);
    c_rg : cover property (@ck s_req ##1 p_gnt);
  endchecker
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  ch_req_gnt u_defaults ();
  ch_req_gnt u_named (.s_req(req ##1 req), .p_gnt(gnt [*2]));
  ch_req_gnt u_pos (req && !gnt, ##1 gnt, posedge clk, rst);
endmodule
