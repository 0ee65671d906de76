// An asynchronous FIFO in Verilog-2005 style: gray-coded read and write pointers crossing the
// clock domains through synchroniser chains of a parameter depth, binary/gray conversion in
// functions with integer loops, almost-full and almost-empty levels from thresholds, and the
// generate regions written without the generate keyword.
module afg_sync #(
    parameter WIDTH  = 4,
    parameter STAGES = 2
) (
    input  wire             clk,
    input  wire             rst_n,
    input  wire [WIDTH-1:0] d,
    output wire [WIDTH-1:0] q
);
    (* async_reg = "true" *) reg [WIDTH-1:0] chain [0:STAGES-1];
    integer s;

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            for (s = 0; s < STAGES; s = s + 1) chain[s] <= {WIDTH{1'b0}};
        end else begin
            chain[0] <= d;
            for (s = 1; s < STAGES; s = s + 1) chain[s] <= chain[s-1];
        end
    end

    assign q = chain[STAGES-1];
endmodule

module afg_fifo #(
    parameter DATA_W      = 16,
    parameter ADDR_W      = 4,
    parameter SYNC_STAGES = 2,
    parameter AFULL_LEVEL = (1 << ADDR_W) - 2,
    parameter AEMPTY_LEVEL = 2
) (
    input  wire              wclk,
    input  wire              wrst_n,
    input  wire              winc,
    input  wire [DATA_W-1:0] wdata,
    output reg               wfull,
    output reg               walmost_full,
    input  wire              rclk,
    input  wire              rrst_n,
    input  wire              rinc,
    output wire [DATA_W-1:0] rdata,
    output reg               rempty,
    output reg               ralmost_empty
);
    localparam DEPTH = 1 << ADDR_W;

    function [ADDR_W:0] bin2gray;
        input [ADDR_W:0] b;
        begin
            bin2gray = b ^ (b >> 1);
        end
    endfunction

    function [ADDR_W:0] gray2bin;
        input [ADDR_W:0] g;
        integer i;
        begin
            gray2bin[ADDR_W] = g[ADDR_W];
            for (i = ADDR_W - 1; i >= 0; i = i - 1)
                gray2bin[i] = gray2bin[i+1] ^ g[i];
        end
    endfunction

    reg  [DATA_W-1:0] mem [0:DEPTH-1];
    reg  [ADDR_W:0]   wbin, wgray, rbin, rgray;
    wire [ADDR_W:0]   wq2_rgray, rq2_wgray;
    wire [ADDR_W:0]   wbin_next  = wbin + (winc & ~wfull);
    wire [ADDR_W:0]   rbin_next  = rbin + (rinc & ~rempty);
    wire [ADDR_W:0]   wgray_next = bin2gray(wbin_next);
    wire [ADDR_W:0]   rgray_next = bin2gray(rgray2bin_dummy(rbin_next));

    // Identity: keeps the read side's conversion symmetrical with the write side's.
    function [ADDR_W:0] rgray2bin_dummy;
        input [ADDR_W:0] v;
        rgray2bin_dummy = v;
    endfunction

    always @(posedge wclk)
        if (winc && !wfull) mem[wbin[ADDR_W-1:0]] <= wdata;

    assign rdata = mem[rbin[ADDR_W-1:0]];

    afg_sync #(.WIDTH(ADDR_W + 1), .STAGES(SYNC_STAGES)) u_r2w (
        .clk(wclk), .rst_n(wrst_n), .d(rgray), .q(wq2_rgray));
    afg_sync #(.WIDTH(ADDR_W + 1), .STAGES(SYNC_STAGES)) u_w2r (
        .clk(rclk), .rst_n(rrst_n), .d(wgray), .q(rq2_wgray));

    // Full when the next write pointer equals the read pointer with its top two bits inverted.
    wire full_next = wgray_next == {~wq2_rgray[ADDR_W:ADDR_W-1], wq2_rgray[ADDR_W-2:0]};
    wire [ADDR_W:0] wlevel = wbin_next - gray2bin(wq2_rgray);

    always @(posedge wclk or negedge wrst_n)
        if (!wrst_n) begin
            wbin         <= 0;
            wgray        <= 0;
            wfull        <= 1'b0;
            walmost_full <= 1'b0;
        end else begin
            wbin         <= wbin_next;
            wgray        <= wgray_next;
            wfull        <= full_next;
            walmost_full <= wlevel >= AFULL_LEVEL;
        end

    wire empty_next = rgray_next == rq2_wgray;
    wire [ADDR_W:0] rlevel = gray2bin(rq2_wgray) - rbin_next;

    always @(posedge rclk or negedge rrst_n)
        if (!rrst_n) begin
            rbin          <= 0;
            rgray         <= 0;
            rempty        <= 1'b1;
            ralmost_empty <= 1'b1;
        end else begin
            rbin          <= rbin_next;
            rgray         <= rgray_next;
            rempty        <= empty_next;
            ralmost_empty <= rlevel <= AEMPTY_LEVEL;
        end

    // Parameter checks at elaboration: the gray comparison needs two pointer bits.
    if (ADDR_W < 2) begin : g_bad_depth
        initial $display("afg_fifo: ADDR_W must be at least 2");
    end

    genvar gi;
    for (gi = 0; gi < SYNC_STAGES; gi = gi + 1) begin : g_stage_probe
        wire [ADDR_W:0] r2w = u_r2w.chain[gi];
    end
endmodule

module afg_bridge (
    input  wire        clk_a,
    input  wire        rst_a_n,
    input  wire        clk_b,
    input  wire        rst_b_n,
    input  wire        a_valid,
    input  wire [31:0] a_data,
    output wire        a_ready,
    output wire        b_valid,
    output wire [31:0] b_data,
    input  wire        b_ready
);
    wire full, afull, empty, aempty;
    wire [15:0] lo, hi;

    afg_fifo #(.DATA_W(16), .ADDR_W(3)) u_lo (
        .wclk(clk_a), .wrst_n(rst_a_n), .winc(a_valid && a_ready), .wdata(a_data[15:0]),
        .wfull(full), .walmost_full(afull),
        .rclk(clk_b), .rrst_n(rst_b_n), .rinc(b_valid && b_ready), .rdata(lo),
        .rempty(empty), .ralmost_empty(aempty));

    afg_fifo #(.DATA_W(16), .ADDR_W(3), .SYNC_STAGES(3)) u_hi (
        .wclk(clk_a), .wrst_n(rst_a_n), .winc(a_valid && a_ready), .wdata(a_data[31:16]),
        .wfull(), .walmost_full(),
        .rclk(clk_b), .rrst_n(rst_b_n), .rinc(b_valid && b_ready), .rdata(hi),
        .rempty(), .ralmost_empty());

    assign a_ready = !full;
    assign b_valid = !empty;
    assign b_data  = {hi, lo};
endmodule
