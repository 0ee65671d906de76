// chk44_handshake: every req is answered by an ack within min_ack_cycle..max_ack_cycle cycles;
// req stays up until its ack; no ack comes without a req.
module chk44_handshake #(`CHK_STD_PARAMS, parameter int min_ack_cycle = 1, parameter int max_ack_cycle = 8,
                         parameter bit req_drop = 1'b0)
  (`CHK_STD_PORTS, input logic req, input logic ack);
`ifdef CHK_ASSERT_ON
  `include "chk44_report.svh"
  `include "chk44_handshake_logic.svh"
`endif
endmodule
