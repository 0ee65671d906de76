// A Verilog-2001 lane bank written for a synthesis flow that reads directives in comments and
// attributes: per-lane scramblers and parity generators built by generate loops and a generate
// if, synthesis directives between the generate regions and the flops after them
// (async_set_reset, sync_set_reset), full_case/parallel_case on a lane-select decoder, a
// keep_hierarchy attribute on a generate loop, translate_off/on around checks, and a
// round-robin lane pointer.
module dcl_lane_bank #(
    parameter LANES = 4,
    parameter W = 16,
    parameter HAS_PARITY = 1
) (
    input  wire                 clk,
    input  wire                 rst_n,
    input  wire                 flush,
    input  wire [LANES*W-1:0]   din,
    input  wire [LANES-1:0]     din_valid,
    output wire [LANES*W-1:0]   dout,
    output wire [LANES-1:0]     parity,
    output reg  [1:0]           sel,
    output reg  [W-1:0]         mux_out
);
    genvar l;

    (* keep_hierarchy = "yes" *)
    for (l = 0; l < LANES; l = l + 1) begin : g_lane
        reg [15:0] lfsr;
        wire [W-1:0] lane_in = din[l*W +: W];
        // synopsys async_set_reset "rst_n"
        always @(posedge clk or negedge rst_n)
            if (!rst_n) lfsr <= 16'hACE1 ^ l;
            else if (din_valid[l]) lfsr <= {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
        assign dout[l*W +: W] = lane_in ^ lfsr[W-1:0];
    end
    // synopsys sync_set_reset "flush"
    always @(posedge clk)
        if (flush) sel <= 2'd0;
        else if (|din_valid) sel <= sel + 2'd1;

    generate
        if (HAS_PARITY) begin : g_par
            for (l = 0; l < LANES; l = l + 1) begin : g_bit
                assign parity[l] = ^dout[l*W +: W];
            end
        end else begin : g_par
            assign parity = {LANES{1'b0}};
        end
    endgenerate
    // synopsys translate_off
    always @(posedge clk)
        if (rst_n && (din_valid & ~{LANES{1'b1}}) != 0)
            $display("%m: valid outside the lanes");
    // synopsys translate_on

    always @(sel or dout) begin
        mux_out = {W{1'b0}};
        case (sel) // synopsys full_case parallel_case
            2'd0: mux_out = dout[0*W +: W];
            2'd1: mux_out = dout[1*W +: W];
            2'd2: mux_out = dout[2*W +: W];
            2'd3: mux_out = dout[3*W +: W];
        endcase
    end
endmodule

module dcl_top (
    input  wire        clk,
    input  wire        rst_n,
    input  wire [63:0] data,
    input  wire [3:0]  valid,
    output wire [63:0] scrambled,
    output wire [3:0]  par,
    output wire [15:0] pick
);
    wire [1:0] sel;
    reg        flush;
    always @(posedge clk) flush <= !rst_n;
    dcl_lane_bank #(.LANES(4), .W(16), .HAS_PARITY(1)) u_bank (
        .clk(clk), .rst_n(rst_n), .flush(flush), .din(data), .din_valid(valid),
        .dout(scrambled), .parity(par), .sel(sel), .mux_out(pick)
    );
endmodule
