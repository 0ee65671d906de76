// A checker with free variables (one constant), an assume on them, a covergroup and a final
// block, and its instances in a module with defaults from the instance's clock.
checker r44_ck_arb (logic [1:0] req, logic [1:0] gnt, event clk = $inferred_clock);
  rand bit [1:0] pick;
  rand const bit prio;
  default clocking @clk; endclocking
  m_pick: assume property (pick inside {2'b01, 2'b10});
  a_onehot: assert property ($onehot0(gnt));
  a_served: assert property (req[prio] |-> ##[1:4] gnt[prio]);
  c_both: cover property (req == 2'b11 ##1 gnt == pick);
  covergroup cg @clk;
    coverpoint gnt;
  endgroup
  cg cov = new();
  final if (0) $display("done");
endchecker
module r44_ck_top (input logic clk, input logic [1:0] req, gnt);
  default clocking @(posedge clk); endclocking
  r44_ck_arb u_arb (req, gnt);
  r44_ck_arb u_arb_neg (.req(req), .gnt(gnt), .clk(negedge clk));
endmodule
