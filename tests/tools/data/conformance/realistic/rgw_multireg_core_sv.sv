// Generated register block with multiregisters: arrays of packed field structs, subregisters
// in generate loops, packed permission tables, a register window and the peripheral core that
// reads reg2hw and drives hw2reg.
package rgw_sub_pkg;
  typedef enum logic [1:0] {AccRW, AccRO, AccW1C, AccWO} acc_e;
  typedef enum logic {HwWins, SwWins} prio_e;
endpackage

package rgw_gpio_reg_pkg;
  localparam int NumLanes = 4;
  localparam int AW = 7;

  typedef struct packed {
    struct packed {
      struct packed {
        logic q;
      } en;
      struct packed {
        logic [1:0] q;
      } mode;
    } cfg;
    struct packed {
      logic [7:0] q;
      logic       qe;
    } out_val;
  } rgw_lane_reg_t;

  typedef struct packed {
    rgw_lane_reg_t [NumLanes-1:0] lane;
    struct packed {
      logic [NumLanes-1:0] q;
    } intr_enable;
    struct packed {
      logic [NumLanes-1:0] q;
      logic                qe;
    } intr_test;
    struct packed {
      logic [31:0] q;
      logic        re;
    } window;
  } rgw_reg2hw_t;

  typedef struct packed {
    struct packed {
      logic [NumLanes-1:0] d;
      logic [NumLanes-1:0] de;
    } intr_state;
    struct packed {
      logic [7:0] d;
    } [NumLanes-1:0] in_val;
    struct packed {
      logic [31:0] d;
    } window;
  } rgw_hw2reg_t;

  localparam logic [AW-1:0] LANE_CFG_OFFSET [NumLanes] = '{7'h00, 7'h04, 7'h08, 7'h0c};
  localparam logic [AW-1:0] LANE_OUT_OFFSET [NumLanes] = '{7'h10, 7'h14, 7'h18, 7'h1c};
  localparam logic [AW-1:0] LANE_IN_OFFSET  [NumLanes] = '{7'h20, 7'h24, 7'h28, 7'h2c};
  localparam logic [AW-1:0] INTR_STATE_OFFSET  = 7'h30;
  localparam logic [AW-1:0] INTR_ENABLE_OFFSET = 7'h34;
  localparam logic [AW-1:0] INTR_TEST_OFFSET   = 7'h38;
  localparam logic [AW-1:0] WINDOW_OFFSET      = 7'h40;
  localparam logic [AW-1:0] WINDOW_MASK        = 7'h40;

  localparam int NumRegs = 3 * NumLanes + 3;
  localparam logic [NumRegs-1:0][3:0] PERMIT = {
    4'b0001, 4'b0001, 4'b0001,                       // intr test, enable, state
    {NumLanes{4'b0001}},                             // lane in
    {NumLanes{4'b0001}},                             // lane out
    {NumLanes{4'b0001}}                              // lane cfg
  };
endpackage

module rgw_subreg #(
  parameter int               DW = 1,
  parameter rgw_sub_pkg::acc_e SwAccess = rgw_sub_pkg::AccRW,
  parameter rgw_sub_pkg::prio_e Prio = rgw_sub_pkg::SwWins,
  parameter logic [DW-1:0]    RESVAL = '0
) (
  input  logic          clk_i,
  input  logic          rst_ni,
  input  logic          we,
  input  logic [DW-1:0] wd,
  input  logic          de,
  input  logic [DW-1:0] d,
  output logic          qe,
  output logic [DW-1:0] q,
  output logic [DW-1:0] qs
);
  import rgw_sub_pkg::*;
  logic          sw_we;
  logic [DW-1:0] next;

  assign sw_we = we && SwAccess != AccRO;

  always_comb begin
    next = q;
    if (Prio == HwWins) begin
      if (sw_we) next = (SwAccess == AccW1C) ? q & ~wd : wd;
      if (de)    next = (SwAccess == AccW1C) ? q | d : d;
    end else begin
      if (de)    next = (SwAccess == AccW1C) ? q | d : d;
      if (sw_we) next = (SwAccess == AccW1C) ? next & ~wd : wd;
    end
  end

  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) q <= RESVAL;
    else         q <= next;

  assign qe = sw_we;
  assign qs = SwAccess == AccWO ? '0 : q;
endmodule

module rgw_gpio_reg_top
  import rgw_gpio_reg_pkg::*;
(
  input  logic          clk_i,
  input  logic          rst_ni,
  input  logic          we_i,
  input  logic          re_i,
  input  logic [AW-1:0] addr_i,
  input  logic [31:0]   wdata_i,
  input  logic [3:0]    be_i,
  output logic [31:0]   rdata_o,
  output logic          err_o,
  output rgw_reg2hw_t   reg2hw,
  input  rgw_hw2reg_t   hw2reg
);
  import rgw_sub_pkg::*;

  logic [NumRegs-1:0] addr_hit;
  logic               win_hit;
  logic [NumRegs-1:0] wr_perm_err;

  logic [NumLanes-1:0]       lane_cfg_we, lane_out_we;
  logic [NumLanes-1:0]       lane_en_qs;
  logic [NumLanes-1:0][1:0]  lane_mode_qs;
  logic [NumLanes-1:0][7:0]  lane_out_qs;
  logic [NumLanes-1:0]       intr_state_qs;
  logic [NumLanes-1:0]       intr_enable_qs;
  logic                      intr_state_we, intr_enable_we, intr_test_we;

  always_comb begin
    addr_hit = '0;
    for (int i = 0; i < NumLanes; i++) begin
      addr_hit[i]              = addr_i == LANE_CFG_OFFSET[i];
      addr_hit[NumLanes + i]   = addr_i == LANE_OUT_OFFSET[i];
      addr_hit[2*NumLanes + i] = addr_i == LANE_IN_OFFSET[i];
    end
    addr_hit[3*NumLanes]     = addr_i == INTR_STATE_OFFSET;
    addr_hit[3*NumLanes + 1] = addr_i == INTR_ENABLE_OFFSET;
    addr_hit[3*NumLanes + 2] = addr_i == INTR_TEST_OFFSET;
  end
  assign win_hit = (addr_i & WINDOW_MASK) == WINDOW_OFFSET;

  for (genvar r = 0; r < NumRegs; r++) begin : g_perm
    assign wr_perm_err[r] = addr_hit[r] & |(PERMIT[r] & ~be_i);
  end
  assign err_o = (we_i | re_i) & ((~|addr_hit & ~win_hit) | (we_i & |wr_perm_err));

  for (genvar i = 0; i < NumLanes; i++) begin : g_lane
    assign lane_cfg_we[i] = we_i & addr_hit[i] & ~|wr_perm_err;
    assign lane_out_we[i] = we_i & addr_hit[NumLanes + i] & ~|wr_perm_err;

    rgw_subreg #(
      .DW       (1),
      .SwAccess (AccRW),
      .RESVAL   (1'b0)
    ) u_en (
      .clk_i, .rst_ni,
      .we (lane_cfg_we[i]),
      .wd (wdata_i[0]),
      .de (1'b0),
      .d  (1'b0),
      .qe (),
      .q  (reg2hw.lane[i].cfg.en.q),
      .qs (lane_en_qs[i])
    );

    rgw_subreg #(
      .DW       (2),
      .SwAccess (rgw_sub_pkg::AccRW),
      .RESVAL   (2'd1)
    ) u_mode (
      .clk_i, .rst_ni,
      .we (lane_cfg_we[i]),
      .wd (wdata_i[2:1]),
      .de (1'b0),
      .d  ('0),
      .qe (),
      .q  (reg2hw.lane[i].cfg.mode.q),
      .qs (lane_mode_qs[i])
    );

    rgw_subreg #(
      .DW       (8),
      .SwAccess (AccWO),
      .Prio     (HwWins)
    ) u_out (
      .clk_i, .rst_ni,
      .we (lane_out_we[i]),
      .wd (wdata_i[7:0]),
      .de (1'b0),
      .d  ('0),
      .qe (reg2hw.lane[i].out_val.qe),
      .q  (reg2hw.lane[i].out_val.q),
      .qs (lane_out_qs[i])
    );
  end

  assign intr_state_we  = we_i & addr_hit[3*NumLanes] & ~|wr_perm_err;
  assign intr_enable_we = we_i & addr_hit[3*NumLanes+1] & ~|wr_perm_err;
  assign intr_test_we   = we_i & addr_hit[3*NumLanes+2] & ~|wr_perm_err;

  rgw_subreg #(
    .DW       (NumLanes),
    .SwAccess (AccW1C),
    .Prio     (HwWins)
  ) u_intr_state (
    .clk_i, .rst_ni,
    .we (intr_state_we),
    .wd (wdata_i[NumLanes-1:0]),
    .de (|hw2reg.intr_state.de),
    .d  (hw2reg.intr_state.d & hw2reg.intr_state.de),
    .qe (),
    .q  (),
    .qs (intr_state_qs)
  );

  rgw_subreg #(
    .DW (NumLanes)
  ) u_intr_enable (
    .clk_i, .rst_ni,
    .we (intr_enable_we),
    .wd (wdata_i[NumLanes-1:0]),
    .de (1'b0),
    .d  ('0),
    .qe (),
    .q  (reg2hw.intr_enable.q),
    .qs (intr_enable_qs)
  );

  assign reg2hw.intr_test.q  = wdata_i[NumLanes-1:0];
  assign reg2hw.intr_test.qe = intr_test_we;
  assign reg2hw.window.q     = wdata_i;
  assign reg2hw.window.re    = re_i & win_hit;

  always_comb begin
    rdata_o = '0;
    if (win_hit) rdata_o = hw2reg.window.d;
    else
      for (int i = 0; i < NumLanes; i++) begin
        unique case (1'b1)
          addr_hit[i]:              rdata_o = {29'h0, lane_mode_qs[i], lane_en_qs[i]};
          addr_hit[NumLanes + i]:   rdata_o = {24'h0, lane_out_qs[i]};
          addr_hit[2*NumLanes + i]: rdata_o = {24'h0, hw2reg.in_val[i].d};
          default: ;
        endcase
      end
    unique case (1'b1)
      addr_hit[3*NumLanes]:     rdata_o[NumLanes-1:0] = intr_state_qs;
      addr_hit[3*NumLanes + 1]: rdata_o[NumLanes-1:0] = intr_enable_qs;
      default: ;
    endcase
  end
endmodule

// The peripheral: drives the lanes from reg2hw and reports edges through hw2reg.
module rgw_gpio_core
  import rgw_gpio_reg_pkg::*;
(
  input  logic                     clk_i,
  input  logic                     rst_ni,
  input  rgw_reg2hw_t              reg2hw,
  output rgw_hw2reg_t              hw2reg,
  input  logic [NumLanes-1:0][7:0] pins_i,
  output logic [NumLanes-1:0][7:0] pins_o,
  output logic                     intr_o
);
  logic [NumLanes-1:0][7:0] pins_q;
  logic [31:0]              window_mem [16];
  logic [3:0]               win_ptr;

  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) pins_q <= '0;
    else pins_q <= pins_i;

  for (genvar i = 0; i < NumLanes; i++) begin : g_io
    logic edge_seen;
    always_comb
      unique case (reg2hw.lane[i].cfg.mode.q)
        2'd0:    edge_seen = |(pins_i[i] & ~pins_q[i]);
        2'd1:    edge_seen = |(~pins_i[i] & pins_q[i]);
        2'd2:    edge_seen = pins_i[i] != pins_q[i];
        default: edge_seen = 1'b0;
      endcase
    assign pins_o[i] = reg2hw.lane[i].cfg.en.q ? reg2hw.lane[i].out_val.q : 8'h00;
    assign hw2reg.in_val[i].d = pins_q[i];
    assign hw2reg.intr_state.de[i] = edge_seen | (reg2hw.intr_test.qe & reg2hw.intr_test.q[i]);
    assign hw2reg.intr_state.d[i]  = 1'b1;
  end

  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) win_ptr <= '0;
    else if (reg2hw.window.re) win_ptr <= win_ptr + 4'd1;

  always_ff @(posedge clk_i)
    if (reg2hw.window.re) window_mem[win_ptr] <= reg2hw.window.q;

  assign hw2reg.window.d = window_mem[win_ptr];
  assign intr_o = |(reg2hw.intr_enable.q & hw2reg.intr_state.de);
endmodule

module rgw_gpio
  import rgw_gpio_reg_pkg::*;
(
  input  logic                     clk_i,
  input  logic                     rst_ni,
  input  logic                     we_i,
  input  logic                     re_i,
  input  logic [AW-1:0]            addr_i,
  input  logic [31:0]              wdata_i,
  output logic [31:0]              rdata_o,
  output logic                     err_o,
  input  logic [NumLanes-1:0][7:0] pins_i,
  output logic [NumLanes-1:0][7:0] pins_o,
  output logic                     intr_o
);
  rgw_reg2hw_t reg2hw;
  rgw_hw2reg_t hw2reg;

  rgw_gpio_reg_top u_reg (.clk_i, .rst_ni, .we_i, .re_i, .addr_i, .wdata_i, .be_i(4'hf), .rdata_o, .err_o,
                          .reg2hw, .hw2reg);
  rgw_gpio_core u_core (.*);
endmodule
