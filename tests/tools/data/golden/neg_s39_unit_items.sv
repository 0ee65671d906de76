// Items a unit kind does not take: a parameter in a checker, an alias in a program (a
// warning). Elaboration tasks stand among the items of modules, generate blocks and
// checkers.
module s39_unit_items_clean #(parameter int W = 4) ();
  $info("width %0d", W);
  if (W > 8) begin : too_wide
    $error("width %0d is too wide", W);
  end
  wire a, b;
  alias a = b;
endmodule
checker s39_unit_checker_clean(logic clk, logic req);
  logic seen;
  always_ff @(posedge clk) seen <= req;
  $warning("checker elaborated");
endchecker
program neg_s39_program_alias;
  wire a, b;
  alias a = b;
endprogram
checker neg_s39_checker_parameter(logic clk);
  parameter int DEPTH = 2;
  localparam int LIMIT = DEPTH + 1;
endchecker
