// Cycle-delay and repetition bounds given by parameters, localparams and a constant
// function, with an unbounded upper end.
module sv_pdb_top #(parameter int LO = 1, parameter int HI = 4) (input logic clk, a, b);
  localparam int REP = HI - LO;
  function automatic int twice(int v); return 2 * v; endfunction
  a_win : assert property (@(posedge clk) a |-> ##[LO:HI] b);
  a_rep : assert property (@(posedge clk) a [*REP] |=> b [*LO:twice(LO)]);
  a_open : assert property (@(posedge clk) a |-> ##[HI:$] b);
  a_goto : assert property (@(posedge clk) a |-> b [->LO:HI] ##1 !b);
endmodule
