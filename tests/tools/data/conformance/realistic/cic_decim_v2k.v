// A Verilog-2001 decimation chain for a sigma-delta ADC front end: a second-order sigma-delta
// modulator model, a CIC decimator whose integrator and comb stages come from generate loops
// with register growth computed by constant functions, a half-band compensation FIR with
// symmetric signed coefficients held in a parameter vector, rounding and saturation by
// arithmetic shifts, and a clock-enable divider.
`timescale 1ns / 1ps

module sd_modulator2 #(
    parameter IW = 16
) (
    input  wire                 clk,
    input  wire                 rst,
    input  wire signed [IW-1:0] din,
    output reg                  bit_out
);
    reg signed [IW+3:0] int1, int2;
    wire signed [IW+3:0] fb = bit_out ? (1 <<< (IW - 1)) : -(1 <<< (IW - 1));

    always @(posedge clk) begin
        if (rst) begin
            int1    <= 0;
            int2    <= 0;
            bit_out <= 1'b0;
        end else begin
            int1    <= int1 + din - fb;
            int2    <= int2 + int1 - fb;
            bit_out <= ~int2[IW+3];
        end
    end
endmodule

module cic_decimator #(
    parameter IW = 2,
    parameter N  = 4,
    parameter R  = 32,
    parameter M  = 1,
    parameter OW = 16
) (
    input  wire                 clk,
    input  wire                 rst,
    input  wire signed [IW-1:0] din,
    output reg  signed [OW-1:0] dout,
    output reg                  dout_valid
);
    function integer clog2;
        input integer value;
        begin
            value = value - 1;
            for (clog2 = 0; value > 0; clog2 = clog2 + 1)
                value = value >> 1;
        end
    endfunction

    // Register growth: N * log2(R * M) bits above the input width.
    localparam GROWTH = N * clog2(R * M);
    localparam AW = IW + GROWTH;

    reg  signed [AW-1:0] integ [0:N];
    reg  signed [AW-1:0] comb  [0:N];
    reg  signed [AW-1:0] delay [0:N-1][0:M-1];
    reg  [clog2(R)-1:0]  phase;
    reg                  sample;

    always @(*) integ[0] = {{(AW-IW){din[IW-1]}}, din};

    genvar s, d;
    generate
        for (s = 0; s < N; s = s + 1) begin : g_int
            always @(posedge clk)
                if (rst) integ[s+1] <= 0;
                else integ[s+1] <= integ[s+1] + integ[s];
        end
    endgenerate

    always @(posedge clk) begin
        if (rst) begin
            phase  <= 0;
            sample <= 1'b0;
        end else begin
            phase  <= (phase == R - 1) ? 0 : phase + 1'b1;
            sample <= (phase == R - 1);
        end
    end

    always @(posedge clk) if (sample) comb[0] <= integ[N];

    generate
        for (s = 0; s < N; s = s + 1) begin : g_comb
            always @(posedge clk)
                if (rst) comb[s+1] <= 0;
                else if (sample) comb[s+1] <= comb[s] - delay[s][M-1];
            for (d = 0; d < M; d = d + 1) begin : g_dly
                always @(posedge clk)
                    if (rst) delay[s][d] <= 0;
                    else if (sample) delay[s][d] <= (d == 0) ? comb[s] : delay[s][(d == 0) ? 0 : d - 1];
            end
        end
    endgenerate

    always @(posedge clk) begin
        dout_valid <= sample && !rst;
        if (sample) dout <= comb[N] >>> (AW - OW);
    end
endmodule

// A symmetric FIR decimating by two; taps are packed 16-bit signed values, tap 0 lowest.
module comp_fir #(
    parameter W    = 16,
    parameter TAPS = 7,
    parameter [16*7-1:0] COEF = {-16'sd512, 16'sd0, 16'sd4608, 16'sd8192, 16'sd4608, 16'sd0, -16'sd512}
) (
    input  wire                clk,
    input  wire                rst,
    input  wire                in_valid,
    input  wire signed [W-1:0] din,
    output reg                 out_valid,
    output reg  signed [W-1:0] dout
);
    localparam ACC_W = W + 16 + 3;

    reg signed [W-1:0] line [0:TAPS-1];
    reg signed [ACC_W-1:0] acc;
    reg odd;
    integer i;

    function signed [15:0] coef;
        input integer k;
        coef = COEF[16*k +: 16];
    endfunction

    function signed [W-1:0] round_sat;
        input signed [ACC_W-1:0] v;
        reg signed [ACC_W-1:0] r;
        begin
            r = (v + (1 <<< 13)) >>> 14;
            if (r > $signed({1'b0, {(W-1){1'b1}}})) round_sat = {1'b0, {(W-1){1'b1}}};
            else if (r < $signed({1'b1, {(W-1){1'b0}}})) round_sat = {1'b1, {(W-1){1'b0}}};
            else round_sat = r[W-1:0];
        end
    endfunction

    always @(posedge clk) begin
        if (rst) begin
            for (i = 0; i < TAPS; i = i + 1) line[i] <= 0;
            odd       <= 1'b0;
            out_valid <= 1'b0;
        end else begin
            out_valid <= 1'b0;
            if (in_valid) begin
                line[0] <= din;
                for (i = 1; i < TAPS; i = i + 1) line[i] <= line[i-1];
                odd <= ~odd;
                if (odd) begin
                    acc = 0;
                    for (i = 0; i < TAPS; i = i + 1) acc = acc + coef(i) * line[i];
                    dout      <= round_sat(acc);
                    out_valid <= 1'b1;
                end
            end
        end
    end
endmodule

module adc_decim_chain (
    input  wire               clk,
    input  wire               rst,
    input  wire signed [15:0] analog_in,
    output wire signed [15:0] sample,
    output wire               sample_valid
);
    wire sd_bit;
    wire signed [15:0] cic_out;
    wire cic_valid;

    sd_modulator2 #(.IW(16)) u_mod (.clk(clk), .rst(rst), .din(analog_in), .bit_out(sd_bit));

    cic_decimator #(.IW(2), .N(4), .R(32), .M(2), .OW(16)) u_cic (
        .clk(clk), .rst(rst), .din(sd_bit ? 2'sb01 : 2'sb11),
        .dout(cic_out), .dout_valid(cic_valid)
    );

    comp_fir u_fir (
        .clk(clk), .rst(rst), .in_valid(cic_valid), .din(cic_out),
        .out_valid(sample_valid), .dout(sample)
    );
endmodule
