// chk44_frame: after start_event rises, test_expr holds within min_cks..max_cks cycles.
module chk44_frame #(`CHK_STD_PARAMS, parameter int min_cks = 0, parameter int max_cks = 4)
  (`CHK_STD_PORTS, input logic start_event, input logic test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_frame_logic.svh"
`endif
endmodule
