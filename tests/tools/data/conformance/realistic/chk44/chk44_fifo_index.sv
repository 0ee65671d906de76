// chk44_fifo_index: a FIFO of depth entries is never pushed when full nor popped when empty,
// counting push_width entries per push and pop_width per pop.
module chk44_fifo_index #(`CHK_STD_PARAMS, parameter int depth = 4, parameter int push_width = 1,
                          parameter int pop_width = 1, parameter bit simultaneous_push_pop = 1'b1)
  (`CHK_STD_PORTS, input logic [push_width-1:0] push, input logic [pop_width-1:0] pop);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_fifo_index_logic.svh"
`endif
endmodule
