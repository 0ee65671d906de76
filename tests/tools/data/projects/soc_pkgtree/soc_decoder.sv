`include "soc_defs.svh"
// Steers one initiator to the target whose region holds the address.
module soc_decoder
  import soc_map_pkg::*;
(
  soc_lite_if.target    up,
  soc_lite_if.initiator down [NUM_TARGETS]
);
  int unsigned sel;
  assign sel = region_of(up.req.addr);
  logic [NUM_TARGETS-1:0] ready_v, rvalid_v;
  rsp_t rsp_v [NUM_TARGETS];
  for (genvar t = 0; t < NUM_TARGETS; t++) begin : g_target
    assign down[t].valid = up.valid && sel == t;
    assign down[t].req = up.req;
    assign ready_v[t] = down[t].ready;
    assign rvalid_v[t] = down[t].rsp_valid;
    assign rsp_v[t] = down[t].rsp;
  end
  always_comb begin
    up.ready = 1'b1;
    up.rsp_valid = up.valid;
    up.rsp = RSP_DECERR;
    for (int unsigned t = 0; t < NUM_TARGETS; t++)
      if (sel == t) begin
        up.ready = ready_v[t];
        up.rsp_valid = rvalid_v[t];
        up.rsp = rsp_v[t];
      end
  end
endmodule
