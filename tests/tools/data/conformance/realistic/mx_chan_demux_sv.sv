// A request demultiplexer and a register slice, built on the channel macro library:
// the structure families are declared in the unit headers' parameter lists and ports.
`include "mx_chan_typedefs.svh"
`include "mx_chan_typedefs.svh"   // included twice: the guard keeps the second empty

module mx_reg_slice #(
  parameter type req_chan_t = logic,
  parameter type rsp_chan_t = logic,
  parameter bit  Bypass     = 1'b0
) (
  input  logic      clk_i,
  input  logic      rst_ni,
  input  req_chan_t slv_req_i,
  output rsp_chan_t slv_rsp_o,
  output req_chan_t mst_req_o,
  input  rsp_chan_t mst_rsp_i
);
  if (Bypass) begin : gen_bypass
    assign mst_req_o = slv_req_i;
    assign slv_rsp_o = mst_rsp_i;
  end else begin : gen_slice
    req_chan_t req_q;
    logic      take;
    assign take = slv_req_i.q_valid && slv_rsp_o.q_ready;
    `MX_FFL(req_q, slv_req_i, take | mst_rsp_i.q_ready)
    always_comb begin
      mst_req_o = req_q;
      mst_req_o.p_ready = slv_req_i.p_ready;
      slv_rsp_o = mst_rsp_i;
      slv_rsp_o.q_ready = !req_q.q_valid || mst_rsp_i.q_ready;
    end
  end
endmodule

module mx_demux #(
  parameter int unsigned NrMst = 4,
  parameter int unsigned AW    = 32,
  parameter int unsigned DW    = 64,
  parameter int unsigned UW    = 2,
  localparam int unsigned SelW = (NrMst > 1) ? $clog2(NrMst) : 1,
  localparam type addr_t = logic [AW-1:0],
  localparam type data_t = logic [DW-1:0],
  localparam type strb_t = logic [DW/8-1:0],
  localparam type user_t = logic [UW-1:0]
) (
  input  logic            clk_i,
  input  logic            rst_ni,
  input  logic [SelW-1:0] sel_i,
  input  logic            in_valid_i,
  input  addr_t           in_addr_i,
  input  data_t           in_wdata_i,
  input  logic            in_write_i,
  output logic            in_ready_o,
  output data_t           out_rdata_o [NrMst],
  output logic [NrMst-1:0] out_valid_o
);
  `MX_TYPEDEF_ALL(dmx, addr_t, data_t, strb_t, user_t)

  dmx_req_chan_t req_in, req_to [NrMst], req_sliced [NrMst];
  dmx_rsp_chan_t rsp_from [NrMst], rsp_sliced [NrMst];
  logic [SelW-1:0] sel_q;
  logic            busy_q;

  assign req_in = '{
    q: '{addr: in_addr_i, write: in_write_i, wdata: in_wdata_i, strb: '1, user: '0},
    q_valid: in_valid_i,
    p_ready: 1'b1
  };

  `MX_FFL(sel_q, sel_i, in_valid_i && in_ready_o)
  `MX_FF(busy_q, busy_q ? !rsp_sliced[sel_q].p_valid : (in_valid_i && in_ready_o), 1'b0)

  assign in_ready_o = !busy_q && rsp_sliced[sel_i].q_ready;

  for (genvar m = 0; m < NrMst; m++) begin : gen_mst
    always_comb begin
      req_to[m] = req_in;
      req_to[m].q_valid = in_valid_i && !busy_q && (sel_i == SelW'(m));
    end

    mx_reg_slice #(
      .req_chan_t (dmx_req_chan_t),
      .rsp_chan_t (dmx_rsp_chan_t),
      .Bypass     (m == 0)
    ) u_slice (
      .clk_i, .rst_ni,
      .slv_req_i (req_to[m]),
      .slv_rsp_o (rsp_sliced[m]),
      .mst_req_o (req_sliced[m]),
      .mst_rsp_i (rsp_from[m])
    );

    // A trivial responder per port, answering the next cycle.
    dmx_rsp_t rsp_q;
    logic     valid_q;
    `MX_FF(valid_q, req_sliced[m].q_valid, 1'b0)
    `MX_FFL(rsp_q, '{rdata: data_t'(req_sliced[m].q.addr), err: 1'b0, user: req_sliced[m].q.user},
            req_sliced[m].q_valid, '0, clk_i, rst_ni)
    assign rsp_from[m] = '{p: rsp_q, p_valid: valid_q, q_ready: 1'b1};
    assign out_rdata_o[m] = rsp_sliced[m].p.rdata;
    assign out_valid_o[m] = rsp_sliced[m].p_valid;

    `MX_ASSERT(gnt_onehot, $onehot0(out_valid_o))
    `MX_ASSERT_KNOWN(sel_known, sel_i, clk_i, rst_ni)
  end

  `MX_ASSERT(no_drop, in_valid_i && !in_ready_o |=> in_valid_i, clk_i, rst_ni, "valid dropped while stalled")

  localparam int unsigned WidestBeat = `MX_MAX($bits(dmx_req_t), $bits(dmx_rsp_t));
  initial $display("%s: widest beat %0d bits", `MX_STR(mx_demux), WidestBeat);
endmodule
