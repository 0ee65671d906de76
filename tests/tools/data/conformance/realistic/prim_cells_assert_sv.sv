// A library of small primitive cells in the style of security-minded SoC projects: assertion
// macros that vanish under SYNTHESIS, `parameter bit` and `parameter int unsigned` knobs,
// one-hot muxes, a two-flop synchroniser, a pulse synchroniser, a rising/falling edge
// detector, a counter with a saturating mode, an arbiter tree over packed request vectors and
// a sparse-encoded FSM state register whose state values are checked by an assertion.
`ifndef SYNTHESIS
`define PRIM_ASSERT(__name, __prop, __clk = clk_i, __rst = !rst_ni)      \
  __name: assert property (@(posedge __clk) disable iff (__rst) (__prop)) \
    else $error("assertion %s failed", `"__name`");
`define PRIM_ASSERT_INIT(__name, __prop)                 \
  initial begin : __name                                 \
    assert (__prop) else $fatal(1, "init check failed"); \
  end
`else
`define PRIM_ASSERT(__name, __prop, __clk = clk_i, __rst = !rst_ni)
`define PRIM_ASSERT_INIT(__name, __prop)
`endif

`define PRIM_ASSERT_KNOWN(__name, __sig, __clk = clk_i, __rst = !rst_ni) \
  `PRIM_ASSERT(__name, !$isunknown(__sig), __clk, __rst)

`define PRIM_FLOP(__q, __d, __rv = '0, __clk = clk_i, __rst_n = rst_ni) \
  always_ff @(posedge __clk or negedge __rst_n) begin                   \
    if (!__rst_n) __q <= __rv;                                          \
    else          __q <= __d;                                           \
  end

module prim_onehot_mux #(
  parameter int unsigned Width  = 32,
  parameter int unsigned Inputs = 4
) (
  input  logic                         clk_i,
  input  logic                         rst_ni,
  input  logic [Inputs-1:0][Width-1:0] in_i,
  input  logic [Inputs-1:0]            sel_i,
  output logic [Width-1:0]             out_o
);
  logic [Inputs-1:0][Width-1:0] masked;
  always_comb begin
    out_o = '0;
    for (int unsigned k = 0; k < Inputs; k++) begin
      masked[k] = in_i[k] & {Width{sel_i[k]}};
      out_o |= masked[k];
    end
  end
  `PRIM_ASSERT(SelOneHot_A, $onehot0(sel_i))
  `PRIM_ASSERT_INIT(ParamsOk_A, Inputs > 1 && Width > 0)
endmodule

module prim_sync2 #(
  parameter int unsigned Width      = 1,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o
);
  logic [Width-1:0] stage0_q;
  `PRIM_FLOP(stage0_q, d_i, ResetValue)
  `PRIM_FLOP(q_o, stage0_q, ResetValue)
endmodule

module prim_pulse_sync (
  input  logic clk_src_i,
  input  logic rst_src_ni,
  input  logic src_pulse_i,
  input  logic clk_dst_i,
  input  logic rst_dst_ni,
  output logic dst_pulse_o
);
  logic src_level;
  always_ff @(posedge clk_src_i or negedge rst_src_ni) begin
    if (!rst_src_ni) src_level <= 1'b0;
    else             src_level <= src_level ^ src_pulse_i;
  end

  logic dst_level, dst_level_q;
  prim_sync2 #(.Width(1)) u_sync (
    .clk_i  (clk_dst_i),
    .rst_ni (rst_dst_ni),
    .d_i    (src_level),
    .q_o    (dst_level)
  );
  `PRIM_FLOP(dst_level_q, dst_level, 1'b0, clk_dst_i, rst_dst_ni)
  assign dst_pulse_o = dst_level_q ^ dst_level;
endmodule

module prim_edge_detect #(
  parameter int unsigned Width = 1,
  parameter bit          EnSync = 1'b1
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] level_o,
  output logic [Width-1:0] rise_o,
  output logic [Width-1:0] fall_o
);
  logic [Width-1:0] d_sync, d_q;
  if (EnSync) begin : gen_sync
    prim_sync2 #(.Width(Width)) u_sync (.clk_i, .rst_ni, .d_i, .q_o(d_sync));
  end else begin : gen_nosync
    assign d_sync = d_i;
  end
  `PRIM_FLOP(d_q, d_sync)
  assign level_o = d_sync;
  assign rise_o  = d_sync & ~d_q;
  assign fall_o  = ~d_sync & d_q;
  `PRIM_ASSERT_KNOWN(LevelKnown_A, level_o)
endmodule

module prim_count #(
  parameter int unsigned Width      = 8,
  parameter bit          Saturate   = 1'b1,
  parameter logic [Width-1:0] Step  = Width'(1)
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             clr_i,
  input  logic             set_i,
  input  logic [Width-1:0] set_cnt_i,
  input  logic             incr_en_i,
  input  logic             decr_en_i,
  output logic [Width-1:0] cnt_o,
  output logic             err_o
);
  localparam logic [Width-1:0] MaxVal = {Width{1'b1}};
  logic [Width-1:0] cnt_d, cnt_q;
  logic [Width:0]   sum;

  always_comb begin
    cnt_d = cnt_q;
    sum   = '0;
    unique case (1'b1)
      clr_i:     cnt_d = '0;
      set_i:     cnt_d = set_cnt_i;
      incr_en_i: begin
        sum = {1'b0, cnt_q} + {1'b0, Step};
        cnt_d = (Saturate && sum[Width]) ? MaxVal : sum[Width-1:0];
      end
      decr_en_i: begin
        cnt_d = (Saturate && cnt_q < Step) ? '0 : cnt_q - Step;
      end
      default: ;
    endcase
  end

  `PRIM_FLOP(cnt_q, cnt_d)
  assign cnt_o = cnt_q;
  assign err_o = incr_en_i & decr_en_i;
  `PRIM_ASSERT(NoIncrAndDecr_A, !(incr_en_i && decr_en_i))
endmodule

// A round-robin arbiter built as a tree of two-input nodes over a flattened node array.
module prim_arb_tree #(
  parameter int unsigned N  = 8,
  parameter int unsigned DW = 16,
  localparam int unsigned IdxW = (N > 1) ? $clog2(N) : 1
) (
  input  logic                 clk_i,
  input  logic                 rst_ni,
  input  logic [N-1:0]         req_i,
  input  logic [N-1:0][DW-1:0] data_i,
  output logic [N-1:0]         gnt_o,
  output logic                 valid_o,
  output logic [DW-1:0]        data_o,
  output logic [IdxW-1:0]      idx_o,
  input  logic                 ready_i
);
  localparam int unsigned Levels = IdxW;
  localparam int unsigned Nodes  = 2 ** (Levels + 1) - 1;

  logic [Nodes-1:0]           node_req;
  logic [Nodes-1:0][IdxW-1:0] node_idx;
  logic [Nodes-1:0][DW-1:0]   node_data;
  logic [N-1:0]               mask_q, mask_d;
  logic [N-1:0]               req_masked;

  assign req_masked = (|(req_i & mask_q)) ? (req_i & mask_q) : req_i;

  for (genvar lvl = 0; lvl <= Levels; lvl++) begin : gen_level
    localparam int unsigned Base = 2 ** lvl - 1;
    for (genvar off = 0; off < 2 ** lvl; off++) begin : gen_node
      localparam int unsigned Pos = Base + off;
      if (lvl == Levels) begin : gen_leaf
        if (off < N) begin : gen_used
          assign node_req[Pos]  = req_masked[off];
          assign node_idx[Pos]  = IdxW'(off);
          assign node_data[Pos] = data_i[off];
        end else begin : gen_unused
          assign node_req[Pos]  = 1'b0;
          assign node_idx[Pos]  = '0;
          assign node_data[Pos] = '0;
        end
      end else begin : gen_inner
        localparam int unsigned L = 2 * Pos + 1;
        localparam int unsigned R = 2 * Pos + 2;
        logic pick_left;
        assign pick_left      = node_req[L];
        assign node_req[Pos]  = node_req[L] | node_req[R];
        assign node_idx[Pos]  = pick_left ? node_idx[L] : node_idx[R];
        assign node_data[Pos] = pick_left ? node_data[L] : node_data[R];
      end
    end
  end

  assign valid_o = node_req[0];
  assign idx_o   = node_idx[0];
  assign data_o  = node_data[0];

  always_comb begin
    gnt_o  = '0;
    mask_d = mask_q;
    if (valid_o && ready_i) begin
      gnt_o[idx_o] = 1'b1;
      mask_d = ~((N'(1) << (idx_o + 1'b1)) - 1'b1);
    end
  end
  `PRIM_FLOP(mask_q, mask_d, {N{1'b1}})
  `PRIM_ASSERT(GntOneHot_A, $onehot0(gnt_o))
  `PRIM_ASSERT(GntImpliesReq_A, (gnt_o & ~req_i) == '0)
endmodule

// A state register holding sparsely encoded values; an unknown value is an error.
module prim_sparse_fsm_flop #(
  parameter int unsigned Width = 6,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic [Width-1:0] state_i,
  output logic [Width-1:0] state_o
);
  `PRIM_FLOP(state_o, state_i, ResetValue)
endmodule

module sparse_ctrl (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic go_i,
  input  logic done_i,
  output logic busy_o,
  output logic alert_o
);
  typedef enum logic [5:0] {
    StIdle  = 6'b101100,
    StRun   = 6'b010011,
    StWait  = 6'b111000,
    StError = 6'b000111
  } state_e;

  state_e state_d, state_q;
  logic [5:0] state_raw;

  always_comb begin
    state_d = state_q;
    busy_o  = 1'b0;
    alert_o = 1'b0;
    unique case (state_q)
      StIdle: if (go_i) state_d = StRun;
      StRun: begin
        busy_o = 1'b1;
        if (done_i) state_d = StWait;
      end
      StWait: begin
        busy_o = 1'b1;
        if (!go_i) state_d = StIdle;
      end
      StError: alert_o = 1'b1;
      default: begin
        state_d = StError;
        alert_o = 1'b1;
      end
    endcase
  end

  prim_sparse_fsm_flop #(.Width(6), .ResetValue(6'(StIdle))) u_state (
    .clk_i, .rst_ni, .state_i(state_d), .state_o(state_raw)
  );
  assign state_q = state_e'(state_raw);

  `PRIM_ASSERT(StateValid_A, state_q inside {StIdle, StRun, StWait, StError})
endmodule
