// A GPU-style SIMD execution cluster: a lane interface whose data and tag types are interface
// parameters, modules taking the interface through a modport and naming its typedefs through
// the port, an array of interface instances connected lane by lane in a generate loop, a
// predicate mask with a reduction across lanes, and a warp scheduler picking the oldest ready
// warp with a round-robin pointer.
package sml_pkg;
    typedef enum logic [2:0] { OP_ADD, OP_SUB, OP_MUL, OP_MIN, OP_MAX, OP_AND, OP_OR, OP_MOV } op_e;
endpackage

interface sml_lane_if #(
    parameter int  W     = 32,
    parameter type tag_t = logic [4:0]
) (
    input logic clk,
    input logic rst_n
);
    typedef logic [W-1:0] data_t;
    typedef struct packed {
        sml_pkg::op_e op;
        tag_t  tag;
        data_t a;
        data_t b;
    } req_t;
    typedef struct packed {
        tag_t  tag;
        data_t result;
    } rsp_t;

    logic req_valid, rsp_valid, active;
    req_t req;
    rsp_t rsp;

    modport exec (input clk, rst_n, req_valid, req, active, output rsp_valid, rsp);
    modport issue (output req_valid, req, active, input rsp_valid, rsp);
endinterface

module sml_exec_unit
    import sml_pkg::*;
(
    sml_lane_if.exec lane
);
    typedef lane.data_t data_t;
    typedef lane.rsp_t  rsp_t;

    data_t result;
    logic signed [$bits(data_t)-1:0] sa, sb;

    assign sa = lane.req.a;
    assign sb = lane.req.b;

    always_comb begin
        unique case (lane.req.op)
            OP_ADD: result = lane.req.a + lane.req.b;
            OP_SUB: result = lane.req.a - lane.req.b;
            OP_MUL: result = lane.req.a * lane.req.b;
            OP_MIN: result = sa < sb ? lane.req.a : lane.req.b;
            OP_MAX: result = sa > sb ? lane.req.a : lane.req.b;
            OP_AND: result = lane.req.a & lane.req.b;
            OP_OR:  result = lane.req.a | lane.req.b;
            default:     result = lane.req.a;
        endcase
    end

    always_ff @(posedge lane.clk or negedge lane.rst_n) begin
        if (!lane.rst_n) begin
            lane.rsp_valid <= 1'b0;
            lane.rsp       <= '0;
        end else begin
            lane.rsp_valid <= lane.req_valid && lane.active;
            if (lane.req_valid && lane.active) lane.rsp <= rsp_t'{tag: lane.req.tag, result: result};
        end
    end
endmodule

module sml_warp_sched #(
    parameter int WARPS = 8
) (
    input  logic                     clk,
    input  logic                     rst_n,
    input  logic [WARPS-1:0]         ready,
    output logic                     issue,
    output logic [$clog2(WARPS)-1:0] warp
);
    logic [$clog2(WARPS)-1:0] rr_q;

    // The first ready warp at or after the round-robin pointer.
    always_comb begin
        issue = 1'b0;
        warp  = rr_q;
        for (int k = 0; k < WARPS; k++) begin
            automatic int idx = (int'(rr_q) + k) % WARPS;
            if (ready[idx]) begin
                issue = 1'b1;
                warp  = idx[$clog2(WARPS)-1:0];
                break;
            end
        end
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n)     rr_q <= '0;
        else if (issue) rr_q <= warp + 1'b1;
endmodule

module sml_cluster #(
    parameter int LANES = 8,
    parameter int WARPS = 4,
    parameter int W     = 16
) (
    input  logic                 clk,
    input  logic                 rst_n,
    input  logic [WARPS-1:0]     warp_ready,
    input  logic [2:0]           op,
    input  logic [LANES-1:0]     pred_mask,
    input  logic [LANES*W-1:0]   operand_a,
    input  logic [LANES*W-1:0]   operand_b,
    output logic [LANES*W-1:0]   results,
    output logic [LANES-1:0]     result_valid,
    output logic                 any_active,
    output logic                 all_done
);
    localparam int TAG_W = $clog2(WARPS);

    sml_lane_if #(.W(W), .tag_t(logic [TAG_W-1:0])) lane [LANES] (.clk, .rst_n);

    logic             issue;
    logic [TAG_W-1:0] warp;

    sml_warp_sched #(.WARPS(WARPS)) u_sched (.clk, .rst_n, .ready(warp_ready), .issue, .warp);

    for (genvar l = 0; l < LANES; l++) begin : g_lane
        sml_exec_unit u_exec (.lane(lane[l].exec));

        assign lane[l].req_valid = issue;
        assign lane[l].active    = pred_mask[l];
        assign lane[l].req       = '{op:  sml_pkg::op_e'(op),
                                     tag: warp,
                                     a:   operand_a[l*W +: W],
                                     b:   operand_b[l*W +: W]};
        assign results[l*W +: W] = lane[l].rsp.result;
        assign result_valid[l]   = lane[l].rsp_valid;
    end

    assign any_active = |pred_mask && issue;
    assign all_done   = &(result_valid | ~pred_mask);
endmodule
