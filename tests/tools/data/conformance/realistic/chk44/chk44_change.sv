// chk44_change: test_expr changes within num_cks cycles after each start_event.
module chk44_change #(`CHK_STD_PARAMS, parameter int width = 1, parameter int num_cks = 1)
  (`CHK_STD_PORTS, input logic start_event, input logic [width-1:0] test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_change_logic.svh"
`endif
endmodule
