// A component library in the style of large academic SystemVerilog libraries: parameters
// named with _p and derived ones with _lp, a safe $clog2 macro, packet structs declared by
// macros taking the widths, their widths by companion macros used in port declarations,
// synopsys pragmas around checks, and a behavioural model beside the synthesisable one.
`define CL_SAFE_CLOG2(x) (((x) == 1) ? 1 : $clog2((x)))
`define CL_SAFE_MINUS(x, y) (((x) < (y)) ? 0 : ((x) - (y)))
`define CL_WIDTH_OF_PKT(addr_width_mp, data_width_mp) (1 + (addr_width_mp) + (data_width_mp))
`define CL_DECLARE_PKT_S(addr_width_mp, data_width_mp) \
  typedef struct packed { \
    logic                       write; \
    logic [addr_width_mp-1:0]   addr; \
    logic [data_width_mp-1:0]   data; \
  } cl_pkt_s
`define CL_DECLARE_RESP_S(data_width_mp, tag_width_mp, name_mp) \
  typedef struct packed { \
    logic [tag_width_mp-1:0]  tag; \
    logic [data_width_mp-1:0] data; \
  } name_mp``_resp_s

// Two-entry ready/valid buffer.
module cl_two_fifo #(parameter width_p = 8, parameter verbose_p = 0) (
    input                clk_i,
    input                reset_i,
    input  [width_p-1:0] data_i,
    input                v_i,
    output               ready_o,
    output               v_o,
    output [width_p-1:0] data_o,
    input                yumi_i
);
    logic [width_p-1:0] mem_r [1:0];
    logic head_r, tail_r, full_r, empty_r;
    wire enq_i = v_i & ready_o;
    assign ready_o = ~full_r;
    assign v_o = ~empty_r;
    assign data_o = mem_r[head_r];
    always_ff @(posedge clk_i) begin
        if (reset_i) begin
            head_r <= 1'b0;
            tail_r <= 1'b0;
            empty_r <= 1'b1;
            full_r <= 1'b0;
        end else begin
            if (enq_i) begin
                mem_r[tail_r] <= data_i;
                tail_r <= ~tail_r;
            end
            if (yumi_i) head_r <= ~head_r;
            if (enq_i ^ yumi_i) begin
                empty_r <= yumi_i & (head_r ^ tail_r) ? 1'b0 : yumi_i;
                full_r <= enq_i & (head_r == ~tail_r);
            end
        end
    end
    // synopsys translate_off
    always_ff @(negedge clk_i) begin
        if (!reset_i && yumi_i && empty_r) $error("%m: dequeue from an empty buffer");
        if (verbose_p && enq_i) $display("%m: enqueue %h", data_i);
    end
    // synopsys translate_on
endmodule

// Round-robin arbiter; the grant is one-hot, the index from a one-hot encoder.
module cl_arb_rr #(parameter inputs_p = 4, localparam lg_inputs_lp = `CL_SAFE_CLOG2(inputs_p)) (
    input                         clk_i,
    input                         reset_i,
    input        [inputs_p-1:0]   reqs_i,
    input                         yumi_i,
    output logic [inputs_p-1:0]   grants_o,
    output logic [lg_inputs_lp-1:0] tag_o,
    output logic                  v_o
);
    logic [lg_inputs_lp-1:0] last_r;
    always_comb begin
        grants_o = '0;
        tag_o = '0;
        for (int unsigned k = 1; k <= inputs_p; k++) begin
            automatic int unsigned idx = (last_r + k) % inputs_p;
            if (reqs_i[idx] && grants_o == '0) begin
                grants_o[idx] = 1'b1;
                tag_o = lg_inputs_lp'(idx);
            end
        end
    end
    assign v_o = |reqs_i;
    always_ff @(posedge clk_i)
        if (reset_i) last_r <= lg_inputs_lp'(inputs_p - 1);
        else if (yumi_i) last_r <= tag_o;
endmodule

// Packet router: packets arrive as flat vectors sized by the width macro, and are read back
// through the struct the declaring macro makes.
module cl_pkt_router #(
    parameter addr_width_p = 10,
    parameter data_width_p = 32,
    parameter ports_p = 3,
    localparam pkt_width_lp = `CL_WIDTH_OF_PKT(addr_width_p, data_width_p),
    localparam sel_width_lp = `CL_SAFE_CLOG2(ports_p)
) (
    input                               clk_i,
    input                               reset_i,
    input  [pkt_width_lp-1:0]           pkt_i,
    input                               v_i,
    output                              ready_o,
    output [ports_p-1:0][pkt_width_lp-1:0] pkt_o,
    output [ports_p-1:0]                v_o,
    input  [ports_p-1:0]                yumi_i
);
    `CL_DECLARE_PKT_S(addr_width_p, data_width_p);
    cl_pkt_s pkt_cast_i;
    assign pkt_cast_i = pkt_i;
    wire [sel_width_lp-1:0] sel = sel_width_lp'(pkt_cast_i.addr[addr_width_p-1-:sel_width_lp] % ports_p);
    logic [ports_p-1:0] ready_lo;
    assign ready_o = ready_lo[sel];
    for (genvar i = 0; i < ports_p; i++) begin : out
        cl_two_fifo #(.width_p(pkt_width_lp)) fifo (
            .clk_i, .reset_i,
            .data_i(pkt_i),
            .v_i(v_i & (sel == i)),
            .ready_o(ready_lo[i]),
            .v_o(v_o[i]),
            .data_o(pkt_o[i]),
            .yumi_i(yumi_i[i])
        );
    end
endmodule

// Response path: a struct per instance name from the second macro.
module cl_resp_merge #(parameter data_width_p = 16, parameter tag_width_p = 3) (
    input                                      clk_i,
    input                                      reset_i,
    input  [1:0][data_width_p+tag_width_p-1:0] resp_i,
    input  [1:0]                               v_i,
    output [data_width_p+tag_width_p-1:0]      resp_o,
    output                                     v_o,
    output [tag_width_p-1:0]                   last_tag_o
);
    `CL_DECLARE_RESP_S(data_width_p, tag_width_p, mem);
    mem_resp_s [1:0] resp_cast;
    mem_resp_s picked_r;
    logic [1:0] grants;
    logic [0:0] tag_lo;
    logic v_lo;
    assign resp_cast = resp_i;
    cl_arb_rr #(.inputs_p(2)) arb (
        .clk_i, .reset_i, .reqs_i(v_i), .yumi_i(v_lo), .grants_o(grants), .tag_o(tag_lo), .v_o(v_lo)
    );
    always_ff @(posedge clk_i)
        if (reset_i) picked_r <= '0;
        else if (v_lo) picked_r <= resp_cast[tag_lo];
    assign resp_o = picked_r;
    assign v_o = v_lo;
    assign last_tag_o = picked_r.tag;
endmodule

// Behavioural model of the buffer for testbenches: a queue, no sizing limit but the check.
module cl_two_fifo_model #(parameter width_p = 8) (
    input                clk_i,
    input                reset_i,
    input  [width_p-1:0] data_i,
    input                v_i,
    output               ready_o,
    output               v_o,
    output [width_p-1:0] data_o,
    input                yumi_i
);
    // synopsys translate_off
    logic [width_p-1:0] q [$];
    always @(posedge clk_i) begin
        if (reset_i) q.delete();
        else begin
            if (yumi_i) void'(q.pop_front());
            if (v_i && ready_o) q.push_back(data_i);
        end
    end
    assign ready_o = q.size() < 2;
    assign v_o = q.size() != 0;
    assign data_o = v_o ? q[0] : 'x;
    // synopsys translate_on
endmodule

// A small top using them together, with widths derived by the macros.
module cl_stream_top #(parameter a_p = 8, parameter d_p = 16, localparam pw_lp = `CL_WIDTH_OF_PKT(a_p, d_p)) (
    input                    clk_i,
    input                    reset_i,
    input  [pw_lp-1:0]       pkt_i,
    input                    v_i,
    output                   ready_o,
    output [2:0][pw_lp-1:0]  pkt_o,
    output [2:0]             v_o,
    input  [2:0]             yumi_i,
    output [`CL_SAFE_MINUS(d_p, 4)-1:0] low_o
);
    cl_pkt_router #(.addr_width_p(a_p), .data_width_p(d_p), .ports_p(3)) router (.*);
    assign low_o = pkt_o[0][`CL_SAFE_MINUS(d_p, 4)-1:0];
endmodule
