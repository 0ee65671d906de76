// The issue stage of an out-of-order SystemVerilog core: a package of operand unions and
// instruction structs with enum fields, a scoreboard interface whose modports import its
// functions, priority if and unique if chains, unique case inside over an opcode, a recursive
// module building a tree of oldest-ready pickers, enum methods in assertions, and an
// assertion macro library used with and without a message.
`define ISS_ASSERT(__name, __prop, __clk = clk_i, __rst = !rst_ni) \
    __name: assert property (@(posedge __clk) disable iff (__rst) (__prop));
`define ISS_ASSERT_MSG(__name, __prop, __msg) \
    __name: assert property (@(posedge clk_i) disable iff (!rst_ni) (__prop)) else $error(__msg);

package iss_pkg;
    localparam int unsigned NR_ENTRIES = 8;
    localparam int unsigned TRANS_ID_BITS = $clog2(NR_ENTRIES);
    localparam int unsigned NR_FU = 4;

    typedef enum logic [1:0] { FU_ALU, FU_BRANCH, FU_LSU, FU_MULT } fu_e;
    typedef enum logic [4:0] {
        ADD, SUB, XORL, ORL, ANDL, SLL, SRL, SRA, SLTS, SLTU,
        EQ, NE, LTS, GES, LD, SD, LW, SW, MUL, MULH, DIV, REM
    } fu_op_e;

    typedef struct packed {
        logic        is_imm;
        logic [31:0] value;
    } operand_t;

    typedef union packed {
        operand_t                      op;
        struct packed { logic is_imm; logic [26:0] pad; logic [4:0] reg_idx; } ref_;
    } source_u;

    typedef struct packed {
        logic [TRANS_ID_BITS-1:0] trans_id;
        fu_e                      fu;
        fu_op_e                   op;
        source_u                  rs1;
        source_u                  rs2;
        logic [4:0]               rd;
        logic                     valid;
    } sb_entry_t;

    function automatic fu_e fu_of(fu_op_e op);
        unique case (op) inside
            [ADD:SLTU]:    return FU_ALU;
            [EQ:GES]:      return FU_BRANCH;
            [LD:SW]:       return FU_LSU;
            default:       return FU_MULT;
        endcase
    endfunction
endpackage

interface iss_sb_if #(parameter int unsigned N = iss_pkg::NR_ENTRIES) (input logic clk);
    import iss_pkg::*;
    sb_entry_t [N-1:0] entries;
    logic      [N-1:0] ready;
    logic      [31:0]  busy_regs;

    function automatic logic reg_busy(logic [4:0] r);
        return r != 5'd0 && busy_regs[r];
    endfunction

    function automatic logic operands_ready(sb_entry_t e);
        return (e.rs1.op.is_imm || !reg_busy(e.rs1.ref_.reg_idx)) &&
               (e.rs2.op.is_imm || !reg_busy(e.rs2.ref_.reg_idx));
    endfunction

    modport producer (output entries, busy_regs, input clk, import reg_busy);
    modport consumer (input entries, busy_regs, clk, output ready, import reg_busy, operands_ready);
endinterface

// Picks the oldest ready entry of a range by splitting it in two until one entry is left.
module iss_pick_tree #(parameter int unsigned LO = 0, parameter int unsigned HI = 7,
                       parameter int unsigned IDX_W = 3) (
    input  logic [HI:LO]      ready_i,
    input  logic [HI:LO][7:0] age_i,
    output logic              valid_o,
    output logic [IDX_W-1:0]  idx_o,
    output logic [7:0]        age_o
);
    if (LO == HI) begin : g_leaf
        assign valid_o = ready_i[LO];
        assign idx_o   = IDX_W'(LO);
        assign age_o   = age_i[LO];
    end else begin : g_node
        localparam int unsigned MID = (LO + HI) / 2;
        logic             v_l, v_r;
        logic [IDX_W-1:0] i_l, i_r;
        logic [7:0]       a_l, a_r;
        iss_pick_tree #(.LO(LO), .HI(MID), .IDX_W(IDX_W)) u_lo (
            .ready_i(ready_i[MID:LO]), .age_i(age_i[MID:LO]), .valid_o(v_l), .idx_o(i_l), .age_o(a_l));
        iss_pick_tree #(.LO(MID + 1), .HI(HI), .IDX_W(IDX_W)) u_hi (
            .ready_i(ready_i[HI:MID+1]), .age_i(age_i[HI:MID+1]), .valid_o(v_r), .idx_o(i_r), .age_o(a_r));
        always_comb begin
            priority if (v_l && v_r) begin
                {idx_o, age_o} = (a_l >= a_r) ? {i_l, a_l} : {i_r, a_r};
            end else if (v_l) begin
                {idx_o, age_o} = {i_l, a_l};
            end else begin
                {idx_o, age_o} = {i_r, a_r};
            end
            valid_o = v_l | v_r;
        end
    end
endmodule

module iss_stage import iss_pkg::*; (
    input  logic             clk_i,
    input  logic             rst_ni,
    iss_sb_if.consumer       sb,
    input  logic [NR_FU-1:0] fu_ready_i,
    output logic             issue_valid_o,
    output sb_entry_t        issue_o
);
    logic [NR_ENTRIES-1:0][7:0] age_q;
    logic [NR_ENTRIES-1:0]      can_issue;
    logic                       pick_valid;
    logic [TRANS_ID_BITS-1:0]   pick_idx;
    logic [7:0]                 pick_age;
    fu_e                        fu_sel;

    for (genvar i = 0; i < NR_ENTRIES; i++) begin : g_ready
        assign can_issue[i] = sb.entries[i].valid && sb.operands_ready(sb.entries[i]) &&
                              fu_ready_i[fu_of(sb.entries[i].op)];
        assign sb.ready[i] = can_issue[i];
    end

    iss_pick_tree #(.LO(0), .HI(NR_ENTRIES - 1), .IDX_W(TRANS_ID_BITS)) u_pick (
        .ready_i(can_issue), .age_i(age_q), .valid_o(pick_valid), .idx_o(pick_idx), .age_o(pick_age));

    always_comb begin
        issue_o = sb.entries[pick_idx];
        fu_sel = fu_of(issue_o.op);
        unique if (!pick_valid) issue_valid_o = 1'b0;
        else if (fu_sel == FU_MULT && !fu_ready_i[FU_MULT]) issue_valid_o = 1'b0;
        else issue_valid_o = 1'b1;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) age_q <= '0;
        else
            for (int i = 0; i < NR_ENTRIES; i++)
                if (!sb.entries[i].valid) age_q[i] <= '0;
                else if (age_q[i] != 8'hff && !(issue_valid_o && pick_idx == i)) age_q[i] <= age_q[i] + 8'd1;
    end

    `ISS_ASSERT(issue_is_valid, issue_valid_o |-> issue_o.valid)
    `ISS_ASSERT(issue_fu_ready, issue_valid_o |-> fu_ready_i[fu_sel], clk_i, 1'b0)
    `ISS_ASSERT_MSG(age_saturates, pick_valid |-> pick_age <= 8'hff, "age counter wrapped")
`ifndef SYNTHESIS
    always @(posedge clk_i)
        if (issue_valid_o)
            assert (fu_sel.name() != "") else $warning("fu %0d has no name", fu_sel);
    initial assert (fu_sel.num() == NR_FU && fu_sel.first() == FU_ALU && fu_sel.last() == FU_MULT);
`endif
endmodule

module iss_top (input logic clk_i, input logic rst_ni, output logic issued);
    import iss_pkg::*;
    iss_sb_if #(.N(NR_ENTRIES)) sb_if (.clk(clk_i));
    sb_entry_t issue;
    logic [NR_FU-1:0] fu_ready = '1;

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            sb_if.entries <= '0;
            sb_if.busy_regs <= '0;
        end else begin
            sb_if.entries[0] <= '{trans_id: '0, fu: FU_ALU, op: ADD,
                                  rs1: source_u'({1'b1, 32'd4}), rs2: source_u'({1'b0, 27'd0, 5'd3}),
                                  rd: 5'd1, valid: 1'b1};
            sb_if.busy_regs[1] <= 1'b1;
        end
    end

    iss_stage u_iss (.clk_i, .rst_ni, .sb(sb_if.consumer), .fu_ready_i(fu_ready), .issue_valid_o(issued),
                     .issue_o(issue));
endmodule
