// Oversampled audio converters in Verilog-2001: a second-order sigma-delta modulator with
// signed ports and feedback scaled by arithmetic shifts, a PDM microphone front end with a
// CIC-free boxcar decimator using a running sum over a delay line, a half-band FIR whose
// symmetric taps are a localparam vector indexed in an integer loop, and a DC blocker.
module sdp_modulator #(
    parameter W = 16
) (
    input  wire                clk,
    input  wire                rst,
    input  wire                ce,
    input  wire signed [W-1:0] din,
    output reg                 bit_out
);
    localparam signed [W+3:0] FULL = {{4{1'b0}}, 1'b0, {(W-1){1'b1}}};

    reg  signed [W+3:0] acc1, acc2;
    wire signed [W+3:0] fb = bit_out ? FULL : -FULL;
    wire signed [W+3:0] x  = {{4{din[W-1]}}, din};

    always @(posedge clk) begin
        if (rst) begin
            acc1    <= 0;
            acc2    <= 0;
            bit_out <= 1'b0;
        end else if (ce) begin
            acc1    <= acc1 + x - fb;
            acc2    <= acc2 + acc1 - (fb <<< 1);
            bit_out <= !acc2[W+3];
        end
    end
endmodule

module sdp_pdm_decim #(
    parameter DECIM = 64,
    parameter OUT_W = 16
) (
    input  wire                    clk,
    input  wire                    rst,
    input  wire                    pdm_ce,
    input  wire                    pdm_bit,
    output reg                     pcm_valid,
    output reg  signed [OUT_W-1:0] pcm
);
    localparam SUM_W = 8;  // enough for DECIM ones

    reg [DECIM-1:0] window;
    reg [SUM_W-1:0] ones;
    reg [7:0]       phase;

    always @(posedge clk) begin
        if (rst) begin
            window    <= {DECIM{1'b0}};
            ones      <= 0;
            phase     <= 0;
            pcm_valid <= 1'b0;
            pcm       <= 0;
        end else begin
            pcm_valid <= 1'b0;
            if (pdm_ce) begin
                window <= {window[DECIM-2:0], pdm_bit};
                // Running count of ones in the window: add the new bit, drop the oldest.
                ones   <= ones + pdm_bit - window[DECIM-1];
                phase  <= (phase == DECIM - 1) ? 8'd0 : phase + 1'b1;
                if (phase == DECIM - 1) begin
                    pcm_valid <= 1'b1;
                    pcm       <= ($signed({1'b0, ones}) - DECIM / 2) <<< (OUT_W - SUM_W);
                end
            end
        end
    end
endmodule

module sdp_halfband #(
    parameter W = 16
) (
    input  wire                clk,
    input  wire                rst,
    input  wire                in_valid,
    input  wire signed [W-1:0] din,
    output reg                 out_valid,
    output reg  signed [W-1:0] dout
);
    localparam TAPS = 11;
    localparam CW   = 12;
    // Symmetric taps c0..c5 (c5 the centre), odd ones beside the centre zero.
    localparam [6*CW-1:0] COEF = {12'sd1024, 12'sd650, 12'sd0, -12'sd190, 12'sd0, 12'sd80};

    reg signed [W-1:0]      taps [0:TAPS-1];
    reg signed [W+CW+3:0]   acc;
    reg                     toggle;
    integer                 i;

    function signed [CW-1:0] coef;
        input integer k;
        integer m;
        begin
            m    = k < TAPS / 2 ? k : TAPS - 1 - k;
            coef = COEF[CW*m +: CW];
        end
    endfunction

    always @(posedge clk) begin
        if (rst) begin
            for (i = 0; i < TAPS; i = i + 1) taps[i] <= 0;
            out_valid <= 1'b0;
            dout      <= 0;
            toggle    <= 1'b0;
        end else begin
            out_valid <= 1'b0;
            if (in_valid) begin
                taps[0] <= din;
                for (i = 1; i < TAPS; i = i + 1) taps[i] <= taps[i-1];
                toggle <= ~toggle;
                if (toggle) begin
                    acc = 0;
                    for (i = 0; i < TAPS; i = i + 1)
                        acc = acc + taps[i] * coef(i);
                    dout      <= acc >>> (CW - 1);
                    out_valid <= 1'b1;
                end
            end
        end
    end
endmodule

module sdp_dc_block #(
    parameter W = 16,
    parameter K = 8     // pole at 1 - 2^-K
) (
    input  wire                clk,
    input  wire                in_valid,
    input  wire signed [W-1:0] x,
    output reg  signed [W-1:0] y
);
    reg signed [W+K-1:0] avg;

    initial begin
        avg = 0;
        y   = 0;
    end

    always @(posedge clk)
        if (in_valid) begin
            avg <= avg + x - (avg >>> K);
            y   <= x - (avg >>> K);
        end
endmodule

module sdp_audio_path (
    input  wire               clk,
    input  wire               rst,
    input  wire               pdm_ce,
    input  wire               pdm_in,
    output wire               dac_bit
);
    wire signed [15:0] pcm, filtered, clean;
    wire               pcm_valid, filt_valid;

    sdp_pdm_decim #(.DECIM(32)) u_dec (.clk(clk), .rst(rst), .pdm_ce(pdm_ce), .pdm_bit(pdm_in),
                                       .pcm_valid(pcm_valid), .pcm(pcm));
    sdp_halfband u_hb (.clk(clk), .rst(rst), .in_valid(pcm_valid), .din(pcm),
                       .out_valid(filt_valid), .dout(filtered));
    sdp_dc_block #(.K(10)) u_dc (.clk(clk), .in_valid(filt_valid), .x(filtered), .y(clean));
    sdp_modulator u_mod (.clk(clk), .rst(rst), .ce(pdm_ce), .din(clean), .bit_out(dac_bit));
endmodule
