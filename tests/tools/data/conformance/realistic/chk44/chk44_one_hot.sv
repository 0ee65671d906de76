// chk44_one_hot: exactly one bit of test_expr is set (or none, when zero is allowed).
module chk44_one_hot #(`CHK_STD_PARAMS, parameter int width = 4, parameter bit allow_zero = 1'b0)
  (`CHK_STD_PORTS, input logic [width-1:0] test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_one_hot_logic.svh"
`endif
endmodule
