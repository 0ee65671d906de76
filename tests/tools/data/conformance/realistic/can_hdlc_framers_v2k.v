// Serial framing for field buses in Verilog-2001: a CAN-style bit timing unit whose segment
// lengths are parameters, a CRC-15 function looping over the bits of a byte, a bit-stuffing
// transmitter that inserts a complement after five equal bits, and an HDLC-style receiver that
// hunts for the 0x7E flag, removes stuffed zeros and checks a CRC-16 on the frame end.
module fb_bit_timing #(
    parameter PRESCALE = 4,
    parameter SYNC_SEG = 1,
    parameter PROP_SEG = 2,
    parameter PHASE1   = 3,
    parameter PHASE2   = 3,
    parameter SJW      = 1
) (
    input  wire clk,
    input  wire rst,
    input  wire rx,
    output reg  sample_point,
    output reg  tx_point
);
    localparam TQ_PER_BIT = SYNC_SEG + PROP_SEG + PHASE1 + PHASE2;
    localparam PS_W       = (PRESCALE > 16) ? 6 : 4;

    reg [PS_W-1:0] ps_cnt;
    reg [4:0]      tq_cnt;
    reg            rx_q;
    wire           tq_tick = ps_cnt == PRESCALE - 1;
    wire           edge_seen = rx_q && !rx;   // recessive to dominant

    always @(posedge clk) begin
        if (rst) begin
            ps_cnt       <= 0;
            tq_cnt       <= 0;
            rx_q         <= 1'b1;
            sample_point <= 1'b0;
            tx_point     <= 1'b0;
        end else begin
            rx_q         <= rx;
            sample_point <= 1'b0;
            tx_point     <= 1'b0;
            ps_cnt       <= tq_tick ? 0 : ps_cnt + 1'b1;
            if (tq_tick) begin
                // Hard synchronisation on an edge in the first phase, else resynchronise
                // by at most SJW quanta.
                if (edge_seen && tq_cnt < SYNC_SEG + PROP_SEG)
                    tq_cnt <= SYNC_SEG;
                else if (edge_seen && tq_cnt > SYNC_SEG + PROP_SEG + PHASE1)
                    tq_cnt <= (tq_cnt + SJW >= TQ_PER_BIT) ? 0 : tq_cnt + SJW;
                else
                    tq_cnt <= (tq_cnt == TQ_PER_BIT - 1) ? 0 : tq_cnt + 1'b1;
                if (tq_cnt == SYNC_SEG + PROP_SEG + PHASE1 - 1) sample_point <= 1'b1;
                if (tq_cnt == 0) tx_point <= 1'b1;
            end
        end
    end
endmodule

module fb_stuff_tx (
    input  wire        clk,
    input  wire        rst,
    input  wire        bit_tick,
    input  wire        load,
    input  wire [63:0] frame,
    input  wire [6:0]  frame_bits,
    output reg         tx,
    output reg         busy
);
    reg [63:0] sh;
    reg [6:0]  left;
    reg [2:0]  run;
    reg        last_bit;
    reg [14:0] crc;

    function [14:0] crc15_bit;
        input [14:0] c;
        input        b;
        begin
            crc15_bit = {c[13:0], 1'b0};
            if (b ^ c[14]) crc15_bit = crc15_bit ^ 15'h4599;
        end
    endfunction

    function [14:0] crc15_byte;
        input [14:0] c;
        input [7:0]  d;
        integer i;
        begin
            crc15_byte = c;
            for (i = 7; i >= 0; i = i - 1)
                crc15_byte = crc15_bit(crc15_byte, d[i]);
        end
    endfunction

    always @(posedge clk) begin
        if (rst) begin
            tx <= 1'b1; busy <= 1'b0; run <= 0; last_bit <= 1'b1; crc <= 0; left <= 0; sh <= 0;
        end else if (load && !busy) begin
            sh   <= frame;
            left <= frame_bits;
            busy <= 1'b1;
            run  <= 0;
            crc  <= crc15_byte(crc15_byte(15'h0, frame[63:56]), frame[55:48]);
        end else if (busy && bit_tick) begin
            if (run == 5) begin
                // Stuff bit: the complement of the run, not counted in the frame.
                tx       <= ~last_bit;
                last_bit <= ~last_bit;
                run      <= 1;
            end else begin
                tx       <= sh[63];
                run      <= (sh[63] == last_bit) ? run + 1'b1 : 3'd1;
                last_bit <= sh[63];
                sh       <= {sh[62:0], 1'b1};
                left     <= left - 1'b1;
                if (left == 1) busy <= 1'b0;
            end
        end
    end
endmodule

module fb_hdlc_rx #(
    parameter MAX_BYTES = 64
) (
    input  wire       clk,
    input  wire       rst,
    input  wire       rx_valid,
    input  wire       rx_bit,
    output reg        byte_valid,
    output reg  [7:0] byte_data,
    output reg        frame_end,
    output reg        frame_ok,
    output reg        abort
);
    localparam [7:0] FLAG = 8'h7E;

    reg [7:0]  window;
    reg [7:0]  shift;
    reg [2:0]  nbits;
    reg [2:0]  ones;
    reg        in_frame;
    reg [15:0] fcs;
    reg [6:0]  count;

    // CRC-16 in the reflected form, one bit at a time.
    function [15:0] fcs_bit;
        input [15:0] c;
        input        b;
        begin
            fcs_bit = c >> 1;
            if (c[0] ^ b) fcs_bit = fcs_bit ^ 16'h8408;
        end
    endfunction

    always @(posedge clk) begin
        if (rst) begin
            window <= 0; shift <= 0; nbits <= 0; ones <= 0; in_frame <= 1'b0; fcs <= 16'hFFFF;
            count <= 0; byte_valid <= 1'b0; byte_data <= 0; frame_end <= 1'b0; frame_ok <= 1'b0;
            abort <= 1'b0;
        end else begin
            byte_valid <= 1'b0;
            frame_end  <= 1'b0;
            abort      <= 1'b0;
            if (rx_valid) begin
                window <= {rx_bit, window[7:1]};
                if ({rx_bit, window[7:1]} == FLAG) begin
                    if (in_frame && count != 0) begin
                        frame_end <= 1'b1;
                        frame_ok  <= fcs == 16'hF0B8;
                    end
                    in_frame <= 1'b1;
                    nbits    <= 0;
                    ones     <= 0;
                    count    <= 0;
                    fcs      <= 16'hFFFF;
                end else if (ones == 6 && rx_bit) begin
                    abort    <= 1'b1;
                    in_frame <= 1'b0;
                end else if (in_frame) begin
                    if (ones == 5 && !rx_bit) begin
                        ones <= 0;          // a stuffed zero
                    end else begin
                        ones  <= rx_bit ? ones + 1'b1 : 3'd0;
                        shift <= {rx_bit, shift[7:1]};
                        fcs   <= fcs_bit(fcs, rx_bit);
                        nbits <= nbits + 1'b1;
                        if (nbits == 7) begin
                            byte_valid <= count < MAX_BYTES;
                            byte_data  <= {rx_bit, shift[7:1]};
                            count      <= count + 1'b1;
                        end
                    end
                end
            end
        end
    end
endmodule

module fb_node (
    input  wire clk,
    input  wire rst,
    input  wire can_rx,
    output wire can_tx,
    input  wire hdlc_valid,
    input  wire hdlc_bit,
    output wire [7:0] hdlc_byte,
    output wire hdlc_byte_valid,
    output wire hdlc_frame_ok
);
    wire sp, tp, busy, fend, abort;

    fb_bit_timing #(.PRESCALE(5), .PROP_SEG(3), .PHASE1(4), .PHASE2(4), .SJW(2)) u_bt (
        .clk(clk), .rst(rst), .rx(can_rx), .sample_point(sp), .tx_point(tp));
    fb_stuff_tx u_tx (
        .clk(clk), .rst(rst), .bit_tick(tp), .load(sp && !busy),
        .frame({1'b0, 11'h123, 4'd2, 16'hBEEF, 32'h0}), .frame_bits(7'd34), .tx(can_tx), .busy(busy));
    fb_hdlc_rx #(.MAX_BYTES(32)) u_rx (
        .clk(clk), .rst(rst), .rx_valid(hdlc_valid), .rx_bit(hdlc_bit),
        .byte_valid(hdlc_byte_valid), .byte_data(hdlc_byte), .frame_end(fend),
        .frame_ok(hdlc_frame_ok), .abort(abort));
endmodule
