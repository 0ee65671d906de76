`include "soc_defs.svh"
// Turns one lite request at a time into an APB setup and access phase.
module soc_apb_bridge
  import soc_base_pkg::*, soc_bus_pkg::*;
(
  soc_lite_if.target     up,
  soc_apb_if.requester   apb
);
  typedef enum logic [1:0] {IDLE, SETUP, ACCESS} state_e;
  state_e state, state_d;
  req_t held, held_d;
  always_comb begin
    state_d = state;
    held_d = held;
    unique case (state)
      IDLE:   if (up.valid) begin state_d = SETUP; held_d = up.req; end
      SETUP:  state_d = ACCESS;
      ACCESS: if (apb.pready) state_d = IDLE;
      default: state_d = IDLE;
    endcase
  end
  `SOC_FF(state, state_d, IDLE, up.clk, up.rst_n)
  `SOC_FF(held, held_d, '0, up.clk, up.rst_n)
  assign up.ready = state == IDLE;
  assign apb.paddr = held.addr;
  assign apb.pwrite = held.write;
  assign apb.pwdata = held.wdata;
  assign apb.psel = state != IDLE;
  assign apb.penable = state == ACCESS;
  assign up.rsp_valid = state == ACCESS && apb.pready;
  assign up.rsp = '{rdata: apb.prdata, resp: apb.pslverr ? RESP_SLVERR : RESP_OK};
endmodule
