// Bus channel types written by typedef macros, the way parametric interconnect libraries
// declare them: one macro per channel struct, one that builds the request and response
// bundles from them, and modules that take the bundles as type parameters. A demultiplexer
// routes requests by a select input and keeps the order of responses with a small counter, and
// a bridge turns the simple request/response protocol into APB transfers.
`define LB_TYPEDEF_REQ_CHAN_T(chan_t, addr_t, data_t, strb_t, id_t) \
  typedef struct packed {                                          \
    id_t   id;                                                     \
    addr_t addr;                                                   \
    logic  we;                                                     \
    data_t wdata;                                                  \
    strb_t be;                                                     \
  } chan_t;

`define LB_TYPEDEF_RSP_CHAN_T(chan_t, data_t, id_t) \
  typedef struct packed {                          \
    id_t   id;                                     \
    data_t rdata;                                  \
    logic  err;                                    \
  } chan_t;

`define LB_TYPEDEF_REQ_T(req_t, req_chan_t) \
  typedef struct packed {                   \
    req_chan_t q;                           \
    logic      q_valid;                     \
    logic      p_ready;                     \
  } req_t;

`define LB_TYPEDEF_RSP_T(rsp_t, rsp_chan_t) \
  typedef struct packed {                   \
    rsp_chan_t p;                           \
    logic      p_valid;                     \
    logic      q_ready;                     \
  } rsp_t;

`define LB_TYPEDEF_ALL(__name, __addr_t, __data_t, __strb_t, __id_t)          \
  `LB_TYPEDEF_REQ_CHAN_T(__name``_req_chan_t, __addr_t, __data_t, __strb_t, __id_t) \
  `LB_TYPEDEF_RSP_CHAN_T(__name``_rsp_chan_t, __data_t, __id_t)                 \
  `LB_TYPEDEF_REQ_T(__name``_req_t, __name``_req_chan_t)                        \
  `LB_TYPEDEF_RSP_T(__name``_rsp_t, __name``_rsp_chan_t)

`define LB_SET_REQ(dst, src) \
  assign dst.q       = src.q;       \
  assign dst.q_valid = src.q_valid; \
  assign dst.p_ready = src.p_ready;

package lb_pkg;
  typedef logic [31:0] addr_t;
  typedef logic [31:0] data_t;
  typedef logic [3:0]  strb_t;
  typedef logic [2:0]  id_t;
  `LB_TYPEDEF_ALL(lb, addr_t, data_t, strb_t, id_t)

  typedef enum logic [1:0] { ApbIdle, ApbSetup, ApbAccess } apb_state_e;
endpackage

module lb_demux #(
  parameter int unsigned NumOut    = 4,
  parameter type         req_t     = logic,
  parameter type         rsp_t     = logic,
  parameter int unsigned MaxTrans  = 4,
  localparam int unsigned SelW     = NumOut > 1 ? $clog2(NumOut) : 1,
  localparam type        sel_t     = logic [SelW-1:0]
) (
  input  logic               clk_i,
  input  logic               rst_ni,
  input  sel_t               sel_i,
  input  req_t               req_i,
  output rsp_t               rsp_o,
  output req_t [NumOut-1:0]  req_o,
  input  rsp_t [NumOut-1:0]  rsp_i
);
  localparam int unsigned CntW = $clog2(MaxTrans + 1);
  logic [CntW-1:0] outstanding_q;
  sel_t            sel_q;
  logic            stall, q_fire, p_fire;

  assign stall  = outstanding_q != '0 && sel_q != sel_i;
  assign q_fire = req_i.q_valid && rsp_o.q_ready;
  assign p_fire = rsp_o.p_valid && req_i.p_ready;

  always_comb begin
    for (int unsigned k = 0; k < NumOut; k++) begin
      req_o[k]         = req_i;
      req_o[k].q_valid = req_i.q_valid && !stall && sel_i == sel_t'(k);
      req_o[k].p_ready = req_i.p_ready && sel_q == sel_t'(k);
    end
    rsp_o         = rsp_i[sel_q];
    rsp_o.q_ready = !stall && outstanding_q != CntW'(MaxTrans) && rsp_i[sel_i].q_ready;
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      outstanding_q <= '0;
      sel_q         <= '0;
    end else begin
      if (q_fire) sel_q <= sel_i;
      case ({q_fire, p_fire})
        2'b10:   outstanding_q <= outstanding_q + 1'b1;
        2'b01:   outstanding_q <= outstanding_q - 1'b1;
        default: ;
      endcase
    end
  end

`ifndef SYNTHESIS
  initial assert (MaxTrans > 0) else $fatal(1, "MaxTrans must be positive");
  assert property (@(posedge clk_i) disable iff (!rst_ni) p_fire |-> outstanding_q != '0);
`endif
endmodule

module lb_to_apb import lb_pkg::*; (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  lb_req_t     req_i,
  output lb_rsp_t     rsp_o,
  output logic        psel_o,
  output logic        penable_o,
  output logic        pwrite_o,
  output addr_t       paddr_o,
  output data_t       pwdata_o,
  output strb_t       pstrb_o,
  input  logic        pready_i,
  input  data_t       prdata_i,
  input  logic        pslverr_i
);
  apb_state_e state_q, state_d;
  lb_req_chan_t held_q;
  lb_rsp_chan_t rsp_q, rsp_d;
  logic rsp_valid_q, rsp_valid_d;

  always_comb begin
    state_d     = state_q;
    rsp_d       = rsp_q;
    rsp_valid_d = rsp_valid_q && !req_i.p_ready;
    unique case (state_q)
      ApbIdle:   if (req_i.q_valid && !rsp_valid_q) state_d = ApbSetup;
      ApbSetup:  state_d = ApbAccess;
      ApbAccess: if (pready_i) begin
        state_d     = ApbIdle;
        rsp_d       = '{id: held_q.id, rdata: prdata_i, err: pslverr_i};
        rsp_valid_d = 1'b1;
      end
      default:   state_d = ApbIdle;
    endcase
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      state_q     <= ApbIdle;
      held_q      <= '0;
      rsp_q       <= '0;
      rsp_valid_q <= 1'b0;
    end else begin
      state_q     <= state_d;
      rsp_q       <= rsp_d;
      rsp_valid_q <= rsp_valid_d;
      if (state_q == ApbIdle && state_d == ApbSetup) held_q <= req_i.q;
    end
  end

  assign psel_o        = state_q != ApbIdle;
  assign penable_o     = state_q == ApbAccess;
  assign pwrite_o      = held_q.we;
  assign paddr_o       = held_q.addr;
  assign pwdata_o      = held_q.wdata;
  assign pstrb_o       = held_q.we ? held_q.be : '0;
  assign rsp_o.q_ready = state_q == ApbIdle && !rsp_valid_q;
  assign rsp_o.p       = rsp_q;
  assign rsp_o.p_valid = rsp_valid_q;
endmodule

module lb_subsystem import lb_pkg::*; (
  input  logic    clk_i,
  input  logic    rst_ni,
  input  lb_req_t host_req_i,
  output lb_rsp_t host_rsp_o,
  input  logic [1:0] sel_i,
  output logic [3:0] psel_o,
  output logic    penable_o,
  output logic    pwrite_o,
  output addr_t   paddr_o,
  output data_t   pwdata_o,
  input  data_t   prdata_i,
  input  logic    pready_i
);
  lb_req_t [3:0] dev_req;
  lb_rsp_t [3:0] dev_rsp;
  lb_req_t       apb_req;
  logic [3:0]    penable, pwrite;
  addr_t [3:0]   paddr;
  data_t [3:0]   pwdata;

  lb_demux #(.NumOut(4), .req_t(lb_req_t), .rsp_t(lb_rsp_t), .MaxTrans(2)) u_demux (
    .clk_i, .rst_ni, .sel_i, .req_i(host_req_i), .rsp_o(host_rsp_o), .req_o(dev_req), .rsp_i(dev_rsp)
  );

  for (genvar d = 0; d < 4; d++) begin : gen_bridge
    lb_to_apb u_bridge (
      .clk_i, .rst_ni,
      .req_i     (dev_req[d]),
      .rsp_o     (dev_rsp[d]),
      .psel_o    (psel_o[d]),
      .penable_o (penable[d]),
      .pwrite_o  (pwrite[d]),
      .paddr_o   (paddr[d]),
      .pwdata_o  (pwdata[d]),
      .pstrb_o   (),
      .pready_i  (pready_i),
      .prdata_i  (prdata_i),
      .pslverr_i (1'b0)
    );
  end

  `LB_SET_REQ(apb_req, host_req_i)

  always_comb begin
    penable_o = 1'b0;
    pwrite_o  = 1'b0;
    paddr_o   = '0;
    pwdata_o  = '0;
    for (int d = 0; d < 4; d++) begin
      if (psel_o[d]) begin
        penable_o = penable[d];
        pwrite_o  = pwrite[d];
        paddr_o   = paddr[d];
        pwdata_o  = pwdata[d];
      end
    end
  end
endmodule
