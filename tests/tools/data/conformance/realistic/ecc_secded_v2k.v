// Error-correcting code blocks as memory controllers carry them, in Verilog-2001: a Hamming
// SECDED encoder and decoder for any data width whose check-bit count comes from a constant
// function, parity masks built by functions over bit positions, the syndrome decoded to a
// one-hot flip vector in a generate loop, a fixed (72,64) variant with its parity matrix
// spelled out as parameter vectors, and a scrubber that walks a memory and writes back
// corrected words.

module ecc_secded_enc #(parameter DW = 32) (
    input  wire [DW-1:0]          data,
    output wire [DW+chk_bits(DW):0] code
);
    // Check bits r of a Hamming code for k data bits: the least r with 2^r >= k + r + 1.
    function integer chk_bits;
        input integer k;
        integer r;
        begin
            r = 1;
            while ((1 << r) < k + r + 1) r = r + 1;
            chk_bits = r;
        end
    endfunction

    localparam R = chk_bits(DW);
    localparam N = DW + R;

    // Position (1-based, in the code word without the overall parity) of data bit i.
    function integer data_pos;
        input integer i;
        integer p, d;
        begin
            p = 1;
            d = -1;
            data_pos = 0;
            while (d < i) begin
                if ((p & (p - 1)) != 0) begin
                    d = d + 1;
                    if (d == i) data_pos = p;
                end
                p = p + 1;
            end
        end
    endfunction

    wire [N:1] word;
    genvar gi, gj;
    generate
        for (gi = 0; gi < DW; gi = gi + 1) begin : g_place
            assign word[data_pos(gi)] = data[gi];
        end
        for (gj = 0; gj < R; gj = gj + 1) begin : g_check
            wire [N:1] mask;
            for (gi = 1; gi <= N; gi = gi + 1) begin : g_mask
                if (((gi >> gj) & 1) && ((gi & (gi - 1)) != 0)) begin : g_use
                    assign mask[gi] = word[gi];
                end else begin : g_skip
                    assign mask[gi] = 1'b0;
                end
            end
            assign word[1 << gj] = ^mask;
        end
    endgenerate
    assign code = {^word, word};
endmodule

module ecc_secded_dec #(parameter DW = 32, parameter R = 6) (
    input  wire [DW+R:0] code,
    output wire [DW-1:0] data,
    output wire          single_err,
    output wire          double_err
);
    localparam N = DW + R;
    wire [N:1]   word = code[N-1:0];
    wire         overall = ^code;
    wire [R-1:0] syndrome;
    wire [N:1]   flip;
    wire [N:1]   fixed;

    genvar gi, gj;
    generate
        for (gj = 0; gj < R; gj = gj + 1) begin : g_syn
            wire [N:1] sel;
            for (gi = 1; gi <= N; gi = gi + 1) begin : g_sel
                assign sel[gi] = ((gi >> gj) & 1) ? word[gi] : 1'b0;
            end
            assign syndrome[gj] = ^sel;
        end
        for (gi = 1; gi <= N; gi = gi + 1) begin : g_flip
            assign flip[gi] = (syndrome == gi) && overall;
        end
    endgenerate

    assign fixed = word ^ flip;
    assign single_err = overall;
    assign double_err = !overall && (syndrome != {R{1'b0}});

    // Data bits sit at the positions that are not powers of two.
    function [DW-1:0] extract;
        input [N:1] w;
        integer p, d;
        begin
            d = 0;
            extract = {DW{1'b0}};
            for (p = 1; p <= N; p = p + 1)
                if ((p & (p - 1)) != 0) begin
                    extract[d] = w[p];
                    d = d + 1;
                end
        end
    endfunction
    assign data = extract(fixed);
endmodule

// The (72,64) code with its check equations as fixed masks.
module ecc_72_64 (
    input  wire [63:0] wdata,
    output wire [7:0]  wchk,
    input  wire [63:0] rdata,
    input  wire [7:0]  rchk,
    output wire [7:0]  syndrome,
    output wire        ce,
    output wire        ue
);
    parameter [63:0] M0 = 64'h5555_5555_5AD5_B55A;
    parameter [63:0] M1 = 64'h9999_9999_9B66_6CCC;
    parameter [63:0] M2 = 64'hE1E1_E1E1_E3C7_8E1C;
    parameter [63:0] M3 = 64'h01FE_01FE_03F8_07E0;
    parameter [63:0] M4 = 64'h01FF_FE00_03FF_F800;
    parameter [63:0] M5 = 64'hFE00_0000_03FF_FFFF;
    parameter [63:0] M6 = 64'h0000_0000_03FF_FFFF;
    wire [7:0] c;
    assign c[0] = ^(wdata & M0);
    assign c[1] = ^(wdata & M1);
    assign c[2] = ^(wdata & M2);
    assign c[3] = ^(wdata & M3);
    assign c[4] = ^(wdata & M4);
    assign c[5] = ^(wdata & M5);
    assign c[6] = ^(wdata & M6);
    assign c[7] = ^{wdata, c[6:0]};
    assign wchk = c;

    wire [6:0] s_lo = {^(rdata & M6), ^(rdata & M5), ^(rdata & M4), ^(rdata & M3),
                       ^(rdata & M2), ^(rdata & M1), ^(rdata & M0)} ^ rchk[6:0];
    wire       s_all = ^{rdata, rchk};
    assign syndrome = {s_all, s_lo};
    assign ce = s_all;
    assign ue = !s_all && |s_lo;
endmodule

module ecc_scrubber #(parameter AW = 8, parameter DW = 32, parameter R = 6) (
    input  wire              clk,
    input  wire              rst,
    input  wire              start,
    output reg               busy,
    output reg  [15:0]       corrected,
    output reg  [15:0]       uncorrectable
);
    localparam CW = DW + R + 1;
    reg  [CW-1:0] mem [0:(1<<AW)-1];
    reg  [AW-1:0] addr;
    reg  [CW-1:0] rd_word;
    reg           phase;
    wire [DW-1:0] fixed_data;
    wire [CW-1:0] fixed_code;
    wire          se, de;

    ecc_secded_dec #(.DW(DW), .R(R)) u_dec (.code(rd_word), .data(fixed_data), .single_err(se), .double_err(de));
    ecc_secded_enc #(.DW(DW)) u_enc (.data(fixed_data), .code(fixed_code));

    always @(posedge clk)
        if (rst) begin
            busy <= 1'b0;
            addr <= {AW{1'b0}};
            phase <= 1'b0;
            corrected <= 16'd0;
            uncorrectable <= 16'd0;
        end else if (!busy) begin
            if (start) busy <= 1'b1;
        end else if (!phase) begin
            rd_word <= mem[addr];
            phase <= 1'b1;
        end else begin
            if (se) begin
                mem[addr] <= fixed_code;
                corrected <= corrected + 16'd1;
            end
            if (de) uncorrectable <= uncorrectable + 16'd1;
            phase <= 1'b0;
            addr <= addr + 1'b1;
            if (&addr) busy <= 1'b0;
        end
endmodule
