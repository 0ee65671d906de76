// chk44_always: test_expr holds at every clock edge out of reset.
module chk44_always #(`CHK_STD_PARAMS) (`CHK_STD_PORTS, input logic test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_always_logic.svh"
`endif
endmodule
