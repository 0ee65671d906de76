// Audio serial ports in Verilog-2001: an I2S/TDM transmitter driven on the falling bit clock
// and a receiver sampling on the rising edge, a constant function for the slot-counter width,
// a generate loop of per-channel holding registers, a left-justified/I2S format choice by
// parameter, a clock divider producing the bit and frame clocks from a master clock with
// ifdef-selected simulation checks, and a loopback top.
module aud_clkgen (mclk, rst, bclk, lrclk, frame_start);
    parameter MCLK_PER_BCLK = 4;       // even
    parameter SLOTS = 2;
    parameter SLOT_BITS = 32;
    input mclk, rst;
    output reg bclk, lrclk;
    output reg frame_start;

    function integer clog2;
        input integer v;
        integer t;
        begin
            clog2 = 0;
            for (t = v - 1; t > 0; t = t >> 1) clog2 = clog2 + 1;
        end
    endfunction

    localparam FRAME_BITS = SLOTS * SLOT_BITS;
    localparam BW = clog2(FRAME_BITS);
    localparam DW = clog2(MCLK_PER_BCLK);

    reg [DW-1:0] div;
    reg [BW-1:0] bit_cnt;

    always @(posedge mclk)
        if (rst) begin
            div <= 0;
            bclk <= 1'b0;
            bit_cnt <= 0;
            lrclk <= 1'b0;
            frame_start <= 1'b0;
        end else begin
            frame_start <= 1'b0;
            if (div == MCLK_PER_BCLK / 2 - 1) begin
                div <= 0;
                bclk <= ~bclk;
                if (bclk) begin
                    // falling edge of the bit clock
                    bit_cnt <= bit_cnt == FRAME_BITS - 1 ? 0 : bit_cnt + 1'b1;
                    if (bit_cnt == FRAME_BITS - 1) frame_start <= 1'b1;
                    lrclk <= (bit_cnt + 1'b1) >= FRAME_BITS / 2 && bit_cnt != FRAME_BITS - 1;
                end
            end else
                div <= div + 1'b1;
        end

`ifdef AUD_SIM_CHECKS
    initial begin
        if (MCLK_PER_BCLK % 2 != 0) begin
            $display("%m: MCLK_PER_BCLK must be even");
            $finish;
        end
    end
`endif
endmodule

module aud_tx (bclk, rst, frame_start, load, samples, sdata);
    parameter CHANNELS = 2;
    parameter SLOT_BITS = 32;
    parameter SAMPLE_BITS = 24;
    parameter I2S_DELAY = 1;           // 1: I2S (one bit late), 0: left justified
    input bclk, rst, frame_start, load;
    input [CHANNELS*SAMPLE_BITS-1:0] samples;
    output sdata;

    reg [SAMPLE_BITS-1:0] hold [0:CHANNELS-1];
    reg [CHANNELS*SLOT_BITS-1:0] frame_shift;
    reg delayed;

    genvar ch;
    generate
        for (ch = 0; ch < CHANNELS; ch = ch + 1) begin : g_hold
            always @(negedge bclk)
                if (rst) hold[ch] <= {SAMPLE_BITS{1'b0}};
                else if (load) hold[ch] <= samples[ch*SAMPLE_BITS +: SAMPLE_BITS];
        end
    endgenerate

    integer c;
    always @(negedge bclk)
        if (rst) begin
            frame_shift <= 0;
            delayed <= 1'b0;
        end else begin
            delayed <= frame_shift[CHANNELS*SLOT_BITS-1];
            if (frame_start)
                for (c = 0; c < CHANNELS; c = c + 1)
                    frame_shift[(CHANNELS-c)*SLOT_BITS-1 -: SLOT_BITS] <= {hold[c], {(SLOT_BITS-SAMPLE_BITS){1'b0}}};
            else
                frame_shift <= frame_shift << 1;
        end

    assign sdata = I2S_DELAY ? delayed : frame_shift[CHANNELS*SLOT_BITS-1];
endmodule

module aud_rx (bclk, rst, frame_start, sdata, samples, valid);
    parameter CHANNELS = 2;
    parameter SLOT_BITS = 32;
    parameter SAMPLE_BITS = 24;
    parameter I2S_DELAY = 1;
    input bclk, rst, frame_start, sdata;
    output reg [CHANNELS*SAMPLE_BITS-1:0] samples;
    output reg valid;

    reg [CHANNELS*SLOT_BITS-1:0] shift_in;
    reg frame_seen;
    reg [1:0] start_pipe;
    integer c;

    always @(posedge bclk)
        if (rst) begin
            shift_in <= 0;
            samples <= 0;
            valid <= 1'b0;
            frame_seen <= 1'b0;
            start_pipe <= 2'b00;
        end else begin
            start_pipe <= {start_pipe[0], frame_start};
            shift_in <= {shift_in[CHANNELS*SLOT_BITS-2:0], sdata};
            valid <= 1'b0;
            if (start_pipe[I2S_DELAY]) begin
                if (frame_seen) begin
                    for (c = 0; c < CHANNELS; c = c + 1)
                        samples[c*SAMPLE_BITS +: SAMPLE_BITS] <= shift_in[(CHANNELS-c)*SLOT_BITS-1 -: SAMPLE_BITS];
                    valid <= 1'b1;
                end
                frame_seen <= 1'b1;
            end
        end
endmodule

module aud_loopback (mclk, rst, tone_l, tone_r, out_l, out_r, out_valid);
    input mclk, rst;
    input [23:0] tone_l, tone_r;
    output [23:0] out_l, out_r;
    output out_valid;

    wire bclk, lrclk, frame_start, sd;
    wire [47:0] rx_samples;

    aud_clkgen #(.MCLK_PER_BCLK(4), .SLOTS(2), .SLOT_BITS(32)) clkgen (
        .mclk(mclk), .rst(rst), .bclk(bclk), .lrclk(lrclk), .frame_start(frame_start));
    aud_tx #(.CHANNELS(2), .SLOT_BITS(32), .SAMPLE_BITS(24), .I2S_DELAY(1)) tx (
        .bclk(bclk), .rst(rst), .frame_start(frame_start), .load(frame_start),
        .samples({tone_r, tone_l}), .sdata(sd));
    aud_rx #(2, 32, 24, 1) rx (
        .bclk(bclk), .rst(rst), .frame_start(frame_start), .sdata(sd), .samples(rx_samples), .valid(out_valid));
    assign {out_r, out_l} = rx_samples;
endmodule
