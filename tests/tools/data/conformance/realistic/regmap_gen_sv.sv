// A register block as register generators emit it for SystemVerilog IP: a package of reg2hw and
// hw2reg structs (nested per register and field, with q/qe and d/de members), address
// offsets and a per-register byte-permission table as localparams, a generic sub-register
// primitive whose software access is an enum parameter, the register top decoding a TL-like
// bus, and assertion macros whose default arguments are other macros.
`define REG_ASSERT_DEFAULT_CLK clk_i
`define REG_ASSERT_DEFAULT_RST !rst_ni
`define REG_ASSERT(__name, __prop, __clk = `REG_ASSERT_DEFAULT_CLK, __rst = `REG_ASSERT_DEFAULT_RST) \
  __name: assert property (@(posedge __clk) disable iff ((__rst) !== 1'b0) (__prop)) \
    else $error("[%m] %s: %s", `"__name`", `"__prop`");
`define REG_ASSERT_KNOWN(__name, __sig, __clk = `REG_ASSERT_DEFAULT_CLK, __rst = `REG_ASSERT_DEFAULT_RST) \
  `REG_ASSERT(__name, !$isunknown(__sig), __clk, __rst)
`define REG_ASSERT_INIT(__name, __prop) \
  initial begin : __name \
    assert (__prop) else $fatal(2, "init check %s failed", `"__name`"); \
  end

package tmr_reg_pkg;
    localparam int BlockAw = 5;
    localparam int NumRegs = 6;

    typedef enum logic [2:0] { SwAccessRW, SwAccessRO, SwAccessWO, SwAccessW1C, SwAccessW1S, SwAccessRC } sw_access_e;

    typedef struct packed {
        struct packed { logic q; logic qe; } enable;
        struct packed { logic [11:0] q; } prescale;
        struct packed { logic [7:0] q; } step;
    } tmr_reg2hw_ctrl_reg_t;

    typedef struct packed {
        logic [31:0] q;
        logic        qe;
    } tmr_reg2hw_compare_reg_t;

    typedef struct packed {
        struct packed { logic q; } expired;
    } tmr_reg2hw_intr_state_reg_t;

    typedef struct packed {
        tmr_reg2hw_ctrl_reg_t       ctrl;
        tmr_reg2hw_compare_reg_t    compare;
        tmr_reg2hw_intr_state_reg_t intr_state;
        struct packed { logic q; } intr_enable;
    } tmr_reg2hw_t;

    typedef struct packed {
        struct packed { logic [31:0] d; logic de; } count;
        struct packed { struct packed { logic d; logic de; } expired; } intr_state;
    } tmr_hw2reg_t;

    localparam logic [BlockAw-1:0] TMR_CTRL_OFFSET        = 5'h00;
    localparam logic [BlockAw-1:0] TMR_COMPARE_OFFSET     = 5'h04;
    localparam logic [BlockAw-1:0] TMR_COUNT_OFFSET       = 5'h08;
    localparam logic [BlockAw-1:0] TMR_INTR_STATE_OFFSET  = 5'h0c;
    localparam logic [BlockAw-1:0] TMR_INTR_ENABLE_OFFSET = 5'h10;
    localparam logic [BlockAw-1:0] TMR_INTR_TEST_OFFSET   = 5'h14;

    typedef enum int {
        TMR_CTRL = 0, TMR_COMPARE = 1, TMR_COUNT = 2, TMR_INTR_STATE = 3, TMR_INTR_ENABLE = 4, TMR_INTR_TEST = 5
    } tmr_id_e;

    localparam logic [3:0] TMR_PERMIT [NumRegs] = '{
        4'b0111,  // ctrl
        4'b1111,  // compare
        4'b1111,  // count
        4'b0001,  // intr_state
        4'b0001,  // intr_enable
        4'b0001   // intr_test
    };
endpackage

module tmr_subreg #(
    parameter int                       DW       = 32,
    parameter tmr_reg_pkg::sw_access_e  SwAccess = tmr_reg_pkg::SwAccessRW,
    parameter logic [DW-1:0]            RESVAL   = '0
) (
    input  logic          clk_i,
    input  logic          rst_ni,
    input  logic          we,
    input  logic          re,
    input  logic [DW-1:0] wd,
    input  logic          de,
    input  logic [DW-1:0] d,
    output logic          qe,
    output logic [DW-1:0] q,
    output logic [DW-1:0] qs
);
    import tmr_reg_pkg::*;
    logic          wr_en;
    logic [DW-1:0] wr_data;

    always_comb begin
        wr_en = de;
        wr_data = d;
        unique case (SwAccess)
            SwAccessRW, SwAccessWO: begin
                wr_en = we | de;
                wr_data = we ? wd : d;
            end
            SwAccessW1C: begin
                wr_en = we | de;
                wr_data = (de ? d : q) & (we ? ~wd : '1);
            end
            SwAccessW1S: begin
                wr_en = we | de;
                wr_data = (de ? d : q) | (we ? wd : '0);
            end
            SwAccessRC: begin
                wr_en = re | de;
                wr_data = (de ? d : q) & (re ? '0 : '1);
            end
            default: ;
        endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) q <= RESVAL;
        else if (wr_en) q <= wr_data;

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) qe <= 1'b0;
        else qe <= we;

    assign qs = (SwAccess == SwAccessWO) ? '0 : q;
endmodule

module tmr_reg_top import tmr_reg_pkg::*; (
    input  logic               clk_i,
    input  logic               rst_ni,
    input  logic               req_valid,
    input  logic               req_write,
    input  logic [BlockAw-1:0] req_addr,
    input  logic [31:0]        req_wdata,
    input  logic [3:0]         req_be,
    output logic               rsp_valid,
    output logic [31:0]        rsp_rdata,
    output logic               rsp_error,
    output tmr_reg2hw_t        reg2hw,
    input  tmr_hw2reg_t        hw2reg,
    output logic               intr_test_expired
);
    logic [NumRegs-1:0] addr_hit;
    logic               wr_err, addr_miss;
    logic               reg_we, reg_re;
    logic [31:0]        reg_rdata_next;
    logic               ctrl_enable_qs, intr_state_qs, intr_enable_qs;
    logic [11:0]        ctrl_prescale_qs;
    logic [7:0]         ctrl_step_qs;
    logic [31:0]        compare_qs, count_qs;

    always_comb begin
        addr_hit = '0;
        addr_hit[TMR_CTRL]        = req_addr == TMR_CTRL_OFFSET;
        addr_hit[TMR_COMPARE]     = req_addr == TMR_COMPARE_OFFSET;
        addr_hit[TMR_COUNT]       = req_addr == TMR_COUNT_OFFSET;
        addr_hit[TMR_INTR_STATE]  = req_addr == TMR_INTR_STATE_OFFSET;
        addr_hit[TMR_INTR_ENABLE] = req_addr == TMR_INTR_ENABLE_OFFSET;
        addr_hit[TMR_INTR_TEST]   = req_addr == TMR_INTR_TEST_OFFSET;
    end

    // A write must not touch bytes the register does not have.
    always_comb begin
        wr_err = 1'b0;
        for (int i = 0; i < NumRegs; i++)
            if (req_write && addr_hit[i] && |(req_be & ~TMR_PERMIT[i])) wr_err = 1'b1;
    end
    assign addr_miss = req_valid && addr_hit == '0;
    assign reg_we = req_valid && req_write && !wr_err && !addr_miss;
    assign reg_re = req_valid && !req_write && !addr_miss;

    tmr_subreg #(.DW(1), .SwAccess(SwAccessRW), .RESVAL(1'b0)) u_ctrl_enable (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_CTRL]), .re(1'b0), .wd(req_wdata[0]),
        .de(1'b0), .d('0), .qe(reg2hw.ctrl.enable.qe), .q(reg2hw.ctrl.enable.q), .qs(ctrl_enable_qs));
    tmr_subreg #(.DW(12), .SwAccess(SwAccessRW), .RESVAL(12'd1)) u_ctrl_prescale (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_CTRL]), .re(1'b0), .wd(req_wdata[12:1]),
        .de(1'b0), .d('0), .qe(), .q(reg2hw.ctrl.prescale.q), .qs(ctrl_prescale_qs));
    tmr_subreg #(.DW(8), .SwAccess(SwAccessRW), .RESVAL(8'd1)) u_ctrl_step (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_CTRL]), .re(1'b0), .wd(req_wdata[23:16]),
        .de(1'b0), .d('0), .qe(), .q(reg2hw.ctrl.step.q), .qs(ctrl_step_qs));
    tmr_subreg #(.DW(32), .SwAccess(SwAccessRW), .RESVAL('1)) u_compare (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_COMPARE]), .re(1'b0), .wd(req_wdata),
        .de(1'b0), .d('0), .qe(reg2hw.compare.qe), .q(reg2hw.compare.q), .qs(compare_qs));
    tmr_subreg #(.DW(32), .SwAccess(SwAccessRO)) u_count (
        .clk_i, .rst_ni, .we(1'b0), .re(reg_re && addr_hit[TMR_COUNT]), .wd('0),
        .de(hw2reg.count.de), .d(hw2reg.count.d), .qe(), .q(), .qs(count_qs));
    tmr_subreg #(.DW(1), .SwAccess(SwAccessW1C)) u_intr_state (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_INTR_STATE]), .re(1'b0), .wd(req_wdata[0]),
        .de(hw2reg.intr_state.expired.de), .d(hw2reg.intr_state.expired.d), .qe(),
        .q(reg2hw.intr_state.expired.q), .qs(intr_state_qs));
    tmr_subreg #(.DW(1)) u_intr_enable (
        .clk_i, .rst_ni, .we(reg_we && addr_hit[TMR_INTR_ENABLE]), .re(1'b0), .wd(req_wdata[0]),
        .de(1'b0), .d('0), .qe(), .q(reg2hw.intr_enable.q), .qs(intr_enable_qs));
    assign intr_test_expired = reg_we && addr_hit[TMR_INTR_TEST] && req_wdata[0];

    always_comb begin
        reg_rdata_next = '0;
        unique case (1'b1)
            addr_hit[TMR_CTRL]: begin
                reg_rdata_next[0]     = ctrl_enable_qs;
                reg_rdata_next[12:1]  = ctrl_prescale_qs;
                reg_rdata_next[23:16] = ctrl_step_qs;
            end
            addr_hit[TMR_COMPARE]:     reg_rdata_next = compare_qs;
            addr_hit[TMR_COUNT]:       reg_rdata_next = count_qs;
            addr_hit[TMR_INTR_STATE]:  reg_rdata_next[0] = intr_state_qs;
            addr_hit[TMR_INTR_ENABLE]: reg_rdata_next[0] = intr_enable_qs;
            default:                   reg_rdata_next = '1;
        endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) begin
            rsp_valid <= 1'b0;
            rsp_rdata <= '0;
            rsp_error <= 1'b0;
        end else begin
            rsp_valid <= req_valid;
            rsp_rdata <= reg_re ? reg_rdata_next : '0;
            rsp_error <= req_valid && (wr_err || addr_miss);
        end

    `REG_ASSERT(one_hot_hit, req_valid |-> $onehot0(addr_hit))
    `REG_ASSERT_KNOWN(rsp_valid_known, rsp_valid)
    `REG_ASSERT_KNOWN(rdata_known, rsp_rdata, clk_i, !rst_ni || !rsp_valid)
    `REG_ASSERT_INIT(permit_width, $bits(TMR_PERMIT[0]) == 4)
endmodule

module tmr_core import tmr_reg_pkg::*; (
    input  logic        clk_i,
    input  logic        rst_ni,
    input  tmr_reg2hw_t reg2hw,
    output tmr_hw2reg_t hw2reg,
    input  logic        intr_test,
    output logic        intr_o
);
    logic [11:0] tick_cnt;
    logic        tick;
    logic [31:0] count;

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) tick_cnt <= '0;
        else if (!reg2hw.ctrl.enable.q || tick) tick_cnt <= '0;
        else tick_cnt <= tick_cnt + 1'b1;
    assign tick = reg2hw.ctrl.enable.q && tick_cnt >= reg2hw.ctrl.prescale.q;

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) count <= '0;
        else if (tick) count <= count + 32'(reg2hw.ctrl.step.q);

    assign hw2reg.count = '{d: count, de: tick};
    assign hw2reg.intr_state.expired.d  = 1'b1;
    assign hw2reg.intr_state.expired.de = (tick && count >= reg2hw.compare.q) || intr_test;
    assign intr_o = reg2hw.intr_state.expired.q & reg2hw.intr_enable.q;
endmodule
