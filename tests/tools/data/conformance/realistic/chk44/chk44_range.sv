// chk44_range: min <= test_expr <= max.
module chk44_range #(`CHK_STD_PARAMS, parameter int width = 8, parameter int min = 0, parameter int max = 255)
  (`CHK_STD_PORTS, input logic [width-1:0] test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_range_logic.svh"
`endif
endmodule
