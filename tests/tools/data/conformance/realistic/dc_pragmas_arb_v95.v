// mode: v95
// Verilog-1995 written for synthesis tools that read directives in comments: a state register
// marked with state_vector and an enum name on its parameters, sync_set_reset and
// async_set_reset directives before the flops they describe, full_case/parallel_case on a
// decoder, translate_off/on around simulation messages, keep and ramstyle directives on
// declarations, coverage off/on around a debug net, a one_hot hint, an infer_mux hint, a
// compiler script in a block comment, and a round-robin arbiter using all of them.
module dcp_arbiter (clk, rst_n, sync_clr, req, gnt, busy, grant_id, dbg);
    input        clk;
    input        rst_n;
    input        sync_clr;
    input  [3:0] req;
    output [3:0] gnt;
    output       busy;
    output [1:0] grant_id;
    output [7:0] dbg;

    reg [3:0] gnt;
    reg [1:0] grant_id;
    reg [1:0] state;  // synopsys state_vector state
    reg [1:0] next_state;
    reg [1:0] last;

    parameter [1:0] // synopsys enum arb_state
        S_IDLE  = 2'd0,
        S_GRANT = 2'd1,
        S_HOLD  = 2'd2,
        S_PARK  = 2'd3;

    // synopsys async_set_reset "rst_n"
    always @(posedge clk or negedge rst_n)
        if (!rst_n) state <= S_IDLE;
        else state <= next_state;

    always @(state or req or last) begin
        next_state = state;
        case (state) // synopsys full_case parallel_case
            S_IDLE:  if (|req) next_state = S_GRANT;
            S_GRANT: next_state = (req & gnt) != 4'd0 ? S_HOLD : S_IDLE;
            S_HOLD:  if ((req & gnt) == 4'd0) next_state = |req ? S_GRANT : S_PARK;
            S_PARK:  next_state = S_IDLE;
        endcase
    end

    // Round robin: the first requester after the last winner.
    function [1:0] rr_pick;
        input [3:0] r;
        input [1:0] after;
        integer k;
        reg     found;
        begin
            rr_pick = after;
            found = 1'b0;
            for (k = 1; k <= 4; k = k + 1)
                if (!found && r[(after + k) % 4]) begin
                    rr_pick = (after + k) % 4;
                    found = 1'b1;
                end
        end
    endfunction

    // synopsys sync_set_reset "sync_clr"
    always @(posedge clk)
        if (sync_clr) begin
            last <= 2'd3;
            gnt <= 4'd0;
            grant_id <= 2'd0;
        end else if (state == S_IDLE || (state == S_HOLD && (req & gnt) == 4'd0)) begin
            grant_id <= rr_pick(req, last);
            last <= rr_pick(req, last);
            gnt <= |req ? (4'd1 << rr_pick(req, last)) : 4'd0;
        end

    assign busy = state != S_IDLE;

    // synopsys translate_off
    always @(posedge clk)
        if (rst_n && (gnt & (gnt - 4'd1)) != 4'd0)
            $display("%m: more than one grant at %t: %b", $time, gnt);
    // synopsys translate_on

    /* synopsys dc_script_begin
       set_max_fanout 8 dcp_arbiter
       dc_script_end */

    wire [3:0] req_masked /* synthesis keep */ = req & ~gnt;
    // pragma coverage off
    wire [7:0] dbg_bus = {state, next_state, req_masked};
    // pragma coverage on
    assign dbg = dbg_bus;

    reg [3:0] hist [0:7] /* synthesis syn_ramstyle = "registers" */;
    reg [2:0] hist_ptr;
    always @(posedge clk)
        if (busy) begin
            hist[hist_ptr] <= gnt;
            hist_ptr <= hist_ptr + 3'd1;
        end

    // synopsys one_hot "gnt"
    // synopsys infer_mux
    wire last_gnt_bit = grant_id[1] ? (grant_id[0] ? gnt[3] : gnt[2]) : (grant_id[0] ? gnt[1] : gnt[0]);
endmodule

module dcp_top (clk, rst_n, req, gnt, busy);
    input        clk, rst_n;
    input  [7:0] req;
    output [7:0] gnt;
    output [1:0] busy;
    wire   [1:0] id0, id1;
    wire   [7:0] dbg0, dbg1;
    reg          clr;

    always @(posedge clk or negedge rst_n)
        if (!rst_n) clr <= 1'b1;
        else clr <= 1'b0;

    dcp_arbiter u0 (.clk(clk), .rst_n(rst_n), .sync_clr(clr), .req(req[3:0]), .gnt(gnt[3:0]),
                    .busy(busy[0]), .grant_id(id0), .dbg(dbg0));
    dcp_arbiter u1 (.clk(clk), .rst_n(rst_n), .sync_clr(clr), .req(req[7:4]), .gnt(gnt[7:4]),
                    .busy(busy[1]), .grant_id(id1), .dbg(dbg1));
endmodule
