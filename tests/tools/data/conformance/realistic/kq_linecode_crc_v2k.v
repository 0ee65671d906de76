// Line-coding and checksum blocks: an 8b/10b encoder driven by a full table for the negative
// running disparity (the positive form inverts the unbalanced sub-blocks), CRC engines as
// functions looping over a polynomial parameter, a family of scramblers, a binary-to-BCD
// converter with its seven-segment decoder and a priority table with wildcards on both sides.

module kq_enc8b10b_tbl (
    input clk,
    input rst_n,
    input [7:0] data,
    input is_k,
    output reg [9:0] code,
    output reg rd_pos
);
    reg [9:0] code_n;
    reg [9:0] code_k;

    always @* begin
        case (data)
            8'h00: code_n = 10'b1001110100;
            8'h01: code_n = 10'b0111010100;
            8'h02: code_n = 10'b1011010100;
            8'h03: code_n = 10'b1100011011;
            8'h04: code_n = 10'b1101010100;
            8'h05: code_n = 10'b1010011011;
            8'h06: code_n = 10'b0110011011;
            8'h07: code_n = 10'b1110000100;
            8'h08: code_n = 10'b1110010100;
            8'h09: code_n = 10'b1001011011;
            8'h0A: code_n = 10'b0101011011;
            8'h0B: code_n = 10'b1101001011;
            8'h0C: code_n = 10'b0011011011;
            8'h0D: code_n = 10'b1011001011;
            8'h0E: code_n = 10'b0111001011;
            8'h0F: code_n = 10'b0101110100;
            8'h10: code_n = 10'b0110110100;
            8'h11: code_n = 10'b1000111011;
            8'h12: code_n = 10'b0100111011;
            8'h13: code_n = 10'b1100101011;
            8'h14: code_n = 10'b0010111011;
            8'h15: code_n = 10'b1010101011;
            8'h16: code_n = 10'b0110101011;
            8'h17: code_n = 10'b1110100100;
            8'h18: code_n = 10'b1100110100;
            8'h19: code_n = 10'b1001101011;
            8'h1A: code_n = 10'b0101101011;
            8'h1B: code_n = 10'b1101100100;
            8'h1C: code_n = 10'b0011101011;
            8'h1D: code_n = 10'b1011100100;
            8'h1E: code_n = 10'b0111100100;
            8'h1F: code_n = 10'b1010110100;
            8'h20: code_n = 10'b1001111001;
            8'h21: code_n = 10'b0111011001;
            8'h22: code_n = 10'b1011011001;
            8'h23: code_n = 10'b1100011001;
            8'h24: code_n = 10'b1101011001;
            8'h25: code_n = 10'b1010011001;
            8'h26: code_n = 10'b0110011001;
            8'h27: code_n = 10'b1110001001;
            8'h28: code_n = 10'b1110011001;
            8'h29: code_n = 10'b1001011001;
            8'h2A: code_n = 10'b0101011001;
            8'h2B: code_n = 10'b1101001001;
            8'h2C: code_n = 10'b0011011001;
            8'h2D: code_n = 10'b1011001001;
            8'h2E: code_n = 10'b0111001001;
            8'h2F: code_n = 10'b0101111001;
            8'h30: code_n = 10'b0110111001;
            8'h31: code_n = 10'b1000111001;
            8'h32: code_n = 10'b0100111001;
            8'h33: code_n = 10'b1100101001;
            8'h34: code_n = 10'b0010111001;
            8'h35: code_n = 10'b1010101001;
            8'h36: code_n = 10'b0110101001;
            8'h37: code_n = 10'b1110101001;
            8'h38: code_n = 10'b1100111001;
            8'h39: code_n = 10'b1001101001;
            8'h3A: code_n = 10'b0101101001;
            8'h3B: code_n = 10'b1101101001;
            8'h3C: code_n = 10'b0011101001;
            8'h3D: code_n = 10'b1011101001;
            8'h3E: code_n = 10'b0111101001;
            8'h3F: code_n = 10'b1010111001;
            8'h40: code_n = 10'b1001110101;
            8'h41: code_n = 10'b0111010101;
            8'h42: code_n = 10'b1011010101;
            8'h43: code_n = 10'b1100010101;
            8'h44: code_n = 10'b1101010101;
            8'h45: code_n = 10'b1010010101;
            8'h46: code_n = 10'b0110010101;
            8'h47: code_n = 10'b1110000101;
            8'h48: code_n = 10'b1110010101;
            8'h49: code_n = 10'b1001010101;
            8'h4A: code_n = 10'b0101010101;
            8'h4B: code_n = 10'b1101000101;
            8'h4C: code_n = 10'b0011010101;
            8'h4D: code_n = 10'b1011000101;
            8'h4E: code_n = 10'b0111000101;
            8'h4F: code_n = 10'b0101110101;
            8'h50: code_n = 10'b0110110101;
            8'h51: code_n = 10'b1000110101;
            8'h52: code_n = 10'b0100110101;
            8'h53: code_n = 10'b1100100101;
            8'h54: code_n = 10'b0010110101;
            8'h55: code_n = 10'b1010100101;
            8'h56: code_n = 10'b0110100101;
            8'h57: code_n = 10'b1110100101;
            8'h58: code_n = 10'b1100110101;
            8'h59: code_n = 10'b1001100101;
            8'h5A: code_n = 10'b0101100101;
            8'h5B: code_n = 10'b1101100101;
            8'h5C: code_n = 10'b0011100101;
            8'h5D: code_n = 10'b1011100101;
            8'h5E: code_n = 10'b0111100101;
            8'h5F: code_n = 10'b1010110101;
            8'h60: code_n = 10'b1001110011;
            8'h61: code_n = 10'b0111010011;
            8'h62: code_n = 10'b1011010011;
            8'h63: code_n = 10'b1100011100;
            8'h64: code_n = 10'b1101010011;
            8'h65: code_n = 10'b1010011100;
            8'h66: code_n = 10'b0110011100;
            8'h67: code_n = 10'b1110000011;
            8'h68: code_n = 10'b1110010011;
            8'h69: code_n = 10'b1001011100;
            8'h6A: code_n = 10'b0101011100;
            8'h6B: code_n = 10'b1101001100;
            8'h6C: code_n = 10'b0011011100;
            8'h6D: code_n = 10'b1011001100;
            8'h6E: code_n = 10'b0111001100;
            8'h6F: code_n = 10'b0101110011;
            8'h70: code_n = 10'b0110110011;
            8'h71: code_n = 10'b1000111100;
            8'h72: code_n = 10'b0100111100;
            8'h73: code_n = 10'b1100101100;
            8'h74: code_n = 10'b0010111100;
            8'h75: code_n = 10'b1010101100;
            8'h76: code_n = 10'b0110101100;
            8'h77: code_n = 10'b1110100011;
            8'h78: code_n = 10'b1100110011;
            8'h79: code_n = 10'b1001101100;
            8'h7A: code_n = 10'b0101101100;
            8'h7B: code_n = 10'b1101100011;
            8'h7C: code_n = 10'b0011101100;
            8'h7D: code_n = 10'b1011100011;
            8'h7E: code_n = 10'b0111100011;
            8'h7F: code_n = 10'b1010110011;
            8'h80: code_n = 10'b1001110010;
            8'h81: code_n = 10'b0111010010;
            8'h82: code_n = 10'b1011010010;
            8'h83: code_n = 10'b1100011101;
            8'h84: code_n = 10'b1101010010;
            8'h85: code_n = 10'b1010011101;
            8'h86: code_n = 10'b0110011101;
            8'h87: code_n = 10'b1110000010;
            8'h88: code_n = 10'b1110010010;
            8'h89: code_n = 10'b1001011101;
            8'h8A: code_n = 10'b0101011101;
            8'h8B: code_n = 10'b1101001101;
            8'h8C: code_n = 10'b0011011101;
            8'h8D: code_n = 10'b1011001101;
            8'h8E: code_n = 10'b0111001101;
            8'h8F: code_n = 10'b0101110010;
            8'h90: code_n = 10'b0110110010;
            8'h91: code_n = 10'b1000111101;
            8'h92: code_n = 10'b0100111101;
            8'h93: code_n = 10'b1100101101;
            8'h94: code_n = 10'b0010111101;
            8'h95: code_n = 10'b1010101101;
            8'h96: code_n = 10'b0110101101;
            8'h97: code_n = 10'b1110100010;
            8'h98: code_n = 10'b1100110010;
            8'h99: code_n = 10'b1001101101;
            8'h9A: code_n = 10'b0101101101;
            8'h9B: code_n = 10'b1101100010;
            8'h9C: code_n = 10'b0011101101;
            8'h9D: code_n = 10'b1011100010;
            8'h9E: code_n = 10'b0111100010;
            8'h9F: code_n = 10'b1010110010;
            8'hA0: code_n = 10'b1001111010;
            8'hA1: code_n = 10'b0111011010;
            8'hA2: code_n = 10'b1011011010;
            8'hA3: code_n = 10'b1100011010;
            8'hA4: code_n = 10'b1101011010;
            8'hA5: code_n = 10'b1010011010;
            8'hA6: code_n = 10'b0110011010;
            8'hA7: code_n = 10'b1110001010;
            8'hA8: code_n = 10'b1110011010;
            8'hA9: code_n = 10'b1001011010;
            8'hAA: code_n = 10'b0101011010;
            8'hAB: code_n = 10'b1101001010;
            8'hAC: code_n = 10'b0011011010;
            8'hAD: code_n = 10'b1011001010;
            8'hAE: code_n = 10'b0111001010;
            8'hAF: code_n = 10'b0101111010;
            8'hB0: code_n = 10'b0110111010;
            8'hB1: code_n = 10'b1000111010;
            8'hB2: code_n = 10'b0100111010;
            8'hB3: code_n = 10'b1100101010;
            8'hB4: code_n = 10'b0010111010;
            8'hB5: code_n = 10'b1010101010;
            8'hB6: code_n = 10'b0110101010;
            8'hB7: code_n = 10'b1110101010;
            8'hB8: code_n = 10'b1100111010;
            8'hB9: code_n = 10'b1001101010;
            8'hBA: code_n = 10'b0101101010;
            8'hBB: code_n = 10'b1101101010;
            8'hBC: code_n = 10'b0011101010;
            8'hBD: code_n = 10'b1011101010;
            8'hBE: code_n = 10'b0111101010;
            8'hBF: code_n = 10'b1010111010;
            8'hC0: code_n = 10'b1001110110;
            8'hC1: code_n = 10'b0111010110;
            8'hC2: code_n = 10'b1011010110;
            8'hC3: code_n = 10'b1100010110;
            8'hC4: code_n = 10'b1101010110;
            8'hC5: code_n = 10'b1010010110;
            8'hC6: code_n = 10'b0110010110;
            8'hC7: code_n = 10'b1110000110;
            8'hC8: code_n = 10'b1110010110;
            8'hC9: code_n = 10'b1001010110;
            8'hCA: code_n = 10'b0101010110;
            8'hCB: code_n = 10'b1101000110;
            8'hCC: code_n = 10'b0011010110;
            8'hCD: code_n = 10'b1011000110;
            8'hCE: code_n = 10'b0111000110;
            8'hCF: code_n = 10'b0101110110;
            8'hD0: code_n = 10'b0110110110;
            8'hD1: code_n = 10'b1000110110;
            8'hD2: code_n = 10'b0100110110;
            8'hD3: code_n = 10'b1100100110;
            8'hD4: code_n = 10'b0010110110;
            8'hD5: code_n = 10'b1010100110;
            8'hD6: code_n = 10'b0110100110;
            8'hD7: code_n = 10'b1110100110;
            8'hD8: code_n = 10'b1100110110;
            8'hD9: code_n = 10'b1001100110;
            8'hDA: code_n = 10'b0101100110;
            8'hDB: code_n = 10'b1101100110;
            8'hDC: code_n = 10'b0011100110;
            8'hDD: code_n = 10'b1011100110;
            8'hDE: code_n = 10'b0111100110;
            8'hDF: code_n = 10'b1010110110;
            8'hE0: code_n = 10'b1001110001;
            8'hE1: code_n = 10'b0111010001;
            8'hE2: code_n = 10'b1011010001;
            8'hE3: code_n = 10'b1100011110;
            8'hE4: code_n = 10'b1101010001;
            8'hE5: code_n = 10'b1010011110;
            8'hE6: code_n = 10'b0110011110;
            8'hE7: code_n = 10'b1110000001;
            8'hE8: code_n = 10'b1110010001;
            8'hE9: code_n = 10'b1001011110;
            8'hEA: code_n = 10'b0101011110;
            8'hEB: code_n = 10'b1101001110;
            8'hEC: code_n = 10'b0011011110;
            8'hED: code_n = 10'b1011001110;
            8'hEE: code_n = 10'b0111001110;
            8'hEF: code_n = 10'b0101110001;
            8'hF0: code_n = 10'b0110110001;
            8'hF1: code_n = 10'b1000110111;
            8'hF2: code_n = 10'b0100110111;
            8'hF3: code_n = 10'b1100101110;
            8'hF4: code_n = 10'b0010110111;
            8'hF5: code_n = 10'b1010101110;
            8'hF6: code_n = 10'b0110101110;
            8'hF7: code_n = 10'b1110100001;
            8'hF8: code_n = 10'b1100110001;
            8'hF9: code_n = 10'b1001101110;
            8'hFA: code_n = 10'b0101101110;
            8'hFB: code_n = 10'b1101100001;
            8'hFC: code_n = 10'b0011101110;
            8'hFD: code_n = 10'b1011100001;
            8'hFE: code_n = 10'b0111100001;
            8'hFF: code_n = 10'b1010110001;
            default: code_n = 10'b0000000000;
        endcase
        // the control characters this link uses
        case (data)
            8'h1C: code_k = 10'b0011110100;
            8'h3C: code_k = 10'b0011111001;
            8'h5C: code_k = 10'b0011110101;
            8'hBC: code_k = 10'b0011111010;
            8'hFB: code_k = 10'b1110101000;
            8'hFD: code_k = 10'b1011101000;
            8'hFE: code_k = 10'b0111101000;
            8'hF7: code_k = 10'b1110101000;
            default: code_k = 10'b0011111010;
        endcase
    end

    function [2:0] ones6;
        input [5:0] v;
        ones6 = v[0] + v[1] + v[2] + v[3] + v[4] + v[5];
    endfunction

    // an unbalanced six-bit block, and the balanced 111000, flip under a positive disparity
    function [5:0] flip6;
        input [5:0] six;
        input pos;
        begin
            flip6 = pos && (six == 6'b111000 || ones6(six) != 3'd3) ? ~six : six;
        end
    endfunction

    wire [9:0] chosen = is_k ? code_k : code_n;
    wire [5:0] six = flip6(chosen[9:4], rd_pos);
    wire six_unbal = ones6(six) != 3'd3;
    wire rd_mid = six_unbal ? ~rd_pos : rd_pos;
    wire [3:0] four = rd_mid && (chosen[3:0] != 4'b1100 && (chosen[3] + chosen[2] + chosen[1] + chosen[0]) != 2)
                      ? ~chosen[3:0] : chosen[3:0];
    wire four_unbal = (four[0] + four[1] + four[2] + four[3]) != 2;

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            code <= 10'd0;
            rd_pos <= 1'b0;
        end else begin
            code <= {six, four};
            rd_pos <= four_unbal ? ~rd_mid : rd_mid;
        end
endmodule

// CRC over a data word per clock, for any polynomial: the next state is computed bit by bit
// in a function loop, which synthesis unrolls into the XOR network.
module kq_crc_par #(
    parameter CRC_W = 32,
    parameter DATA_W = 8,
    parameter [CRC_W-1:0] POLY = 32'h04C11DB7,
    parameter [CRC_W-1:0] INIT = {CRC_W{1'b1}},
    parameter REFLECT_IN = 1,
    parameter [CRC_W-1:0] XOR_OUT = {CRC_W{1'b1}}
) (
    input clk,
    input rst_n,
    input start,
    input valid,
    input [DATA_W-1:0] data,
    output [CRC_W-1:0] crc
);
    function [CRC_W-1:0] crc_step;
        input [CRC_W-1:0] state;
        input [DATA_W-1:0] word;
        integer i;
        reg feedback;
        begin
            crc_step = state;
            for (i = 0; i < DATA_W; i = i + 1) begin
                feedback = crc_step[CRC_W-1] ^ (REFLECT_IN ? word[i] : word[DATA_W-1-i]);
                crc_step = {crc_step[CRC_W-2:0], 1'b0};
                if (feedback) crc_step = crc_step ^ POLY;
            end
        end
    endfunction

    function [CRC_W-1:0] reverse;
        input [CRC_W-1:0] v;
        integer i;
        for (i = 0; i < CRC_W; i = i + 1) reverse[i] = v[CRC_W-1-i];
    endfunction

    reg [CRC_W-1:0] state;
    always @(posedge clk or negedge rst_n)
        if (!rst_n) state <= INIT;
        else if (start) state <= valid ? crc_step(INIT, data) : INIT;
        else if (valid) state <= crc_step(state, data);

    assign crc = (REFLECT_IN ? reverse(state) : state) ^ XOR_OUT;
endmodule

// Additive and multiplicative scramblers sharing one polynomial description: TAPS has a one
// for each stage that feeds back.
module kq_scrambler #(
    parameter LEN = 7,
    parameter [LEN-1:0] TAPS = 7'b1100000,
    parameter [LEN-1:0] SEED = 7'h7F,
    parameter W = 8,
    parameter SELF_SYNC = 0
) (
    input clk,
    input rst_n,
    input en,
    input [W-1:0] din,
    output reg [W-1:0] dout
);
    reg [LEN-1:0] lfsr;
    reg [LEN-1:0] next_lfsr;
    reg [W-1:0] next_out;
    reg fb;
    integer b;

    always @* begin
        next_lfsr = lfsr;
        for (b = 0; b < W; b = b + 1) begin
            fb = ^(next_lfsr & TAPS);
            next_out[b] = din[b] ^ fb;
            next_lfsr = {next_lfsr[LEN-2:0], SELF_SYNC ? next_out[b] : fb};
        end
    end

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            lfsr <= SEED;
            dout <= {W{1'b0}};
        end else if (en) begin
            lfsr <= next_lfsr;
            dout <= next_out;
        end
endmodule

module kq_scrambler_set (
    input clk,
    input rst_n,
    input en,
    input [7:0] din,
    output [7:0] prbs7_out,
    output [7:0] sync_out,
    output [7:0] x58_out
);
    kq_scrambler u_prbs7 (.clk(clk), .rst_n(rst_n), .en(en), .din(din), .dout(prbs7_out));
    kq_scrambler #(.LEN(15), .TAPS(15'h6000), .SEED(15'h7FFF), .SELF_SYNC(1)) u_sync (
        .clk(clk), .rst_n(rst_n), .en(en), .din(din), .dout(sync_out));
    kq_scrambler #(.LEN(58), .TAPS(58'h200_0000_0000_0001 | (58'h1 << 38)), .SEED({58{1'b1}}), .SELF_SYNC(1)) u_x58 (
        .clk(clk), .rst_n(rst_n), .en(en), .din(din), .dout(x58_out));
endmodule

// Binary to BCD by shifting and adding three, then seven segments per digit.
module kq_bcd_display (
    input [13:0] value,
    output reg [15:0] bcd,
    output [27:0] segments
);
    integer i, d;
    reg [29:0] work;

    always @* begin
        work = {16'd0, value};
        for (i = 0; i < 14; i = i + 1) begin
            for (d = 0; d < 4; d = d + 1)
                if (work[14 + 4*d +: 4] > 4'd4) work[14 + 4*d +: 4] = work[14 + 4*d +: 4] + 4'd3;
            work = work << 1;
        end
        bcd = work[29:14];
    end

    function [6:0] seg7;
        input [3:0] digit;
        case (digit)
            4'h0: seg7 = 7'b0111111;
            4'h1: seg7 = 7'b0000110;
            4'h2: seg7 = 7'b1011011;
            4'h3: seg7 = 7'b1001111;
            4'h4: seg7 = 7'b1100110;
            4'h5: seg7 = 7'b1101101;
            4'h6: seg7 = 7'b1111101;
            4'h7: seg7 = 7'b0000111;
            4'h8: seg7 = 7'b1111111;
            4'h9: seg7 = 7'b1101111;
            default: seg7 = 7'b1000000;
        endcase
    endfunction

    genvar g;
    generate
        for (g = 0; g < 4; g = g + 1) begin : digit
            assign segments[7*g +: 7] = seg7(bcd[4*g +: 4]);
        end
    endgenerate
endmodule

// Request classes by wildcard: the selector's own don't-care bits also match anything.
module kq_prio_wild (
    input [7:0] req,
    input [1:0] mode,
    output reg [2:0] grant,
    output reg any
);
    always @* begin
        any = 1'b1;
        casez ({mode, req})
            10'b1?_1???????: grant = 3'd7;
            10'b1?_01??????: grant = 3'd6;
            10'b?1_001?????: grant = 3'd5;
            10'b??_0001????: grant = 3'd4;
            10'b??_00001???: grant = 3'd3;
            10'b??_000001??: grant = 3'd2;
            10'b??_0000001?: grant = 3'd1;
            10'b??_00000001: grant = 3'd0;
            default: begin
                grant = 3'd0;
                any = |req;
            end
        endcase
        // a fixed pattern matched against a selector with a high-impedance bit
        casez (8'b1010_z??1)
            req: any = any | mode[0];
            default: ;
        endcase
    end
endmodule
