// chk44_next: test_expr holds num_cks cycles after each start_event.
module chk44_next #(`CHK_STD_PARAMS, parameter int num_cks = 1, parameter bit check_overlapping = 1'b1)
  (`CHK_STD_PORTS, input logic start_event, input logic test_expr);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_next_logic.svh"
`endif
endmodule
