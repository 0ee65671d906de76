// Clocking events written without parentheses (a name, a hierarchical name, a system call)
// beside parenthesised ones, in clocking blocks, sequences, properties, covergroups and
// a checker's default clocking.
checker ck_bare (logic a, event ev = $inferred_clock);
  default clocking @ev; endclocking
  a1: assert property (a |=> !a);
endchecker

module clock_events (input logic clk, input logic a, input logic b);
  event tick;
  clocking cb @clk;
    input a;
  endclocking
  clocking cb_edge @(posedge clk);
    input b;
  endclocking
  global clocking gc @clock_events.clk; endclocking
  sequence s_bare;
    @clk a ##1 b;
  endsequence
  sequence s_paren;
    @(clk) a ##1 b;
  endsequence
  property p_hier;
    @clock_events.clk a |-> b;
  endproperty
  covergroup cg_tick @tick;
    coverpoint a;
  endgroup
  cg_tick u_cg = new;
  a1: assert property (p_hier);
  c1: cover property (@cb s_bare);
  always @(posedge clk) -> tick;
endmodule
