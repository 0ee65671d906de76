// The formals of a checker: input or output as direction, and a data type with a direction
// (a warning without one).
checker s39_checker_ports_clean(logic clk, input logic req, output bit seen, untyped u, sequence s = 1'b1);
  always_ff @(posedge clk) seen <= req;
endchecker
checker neg_s39_checker_inout(inout logic a);
endchecker
checker neg_s39_checker_untyped_direction(input a);
endchecker
