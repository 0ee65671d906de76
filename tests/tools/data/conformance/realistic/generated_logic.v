// Tool-generated logic of the kinds that IP generators and netlisters emit: a CRC-32 update
// over a 32-bit word unrolled into long XOR equations, a 256-entry sine table as one case
// statement in a function, a 64-level priority chain of else-if branches, wide
// concatenations and replications, escaped and dollar-carrying identifiers, and literals
// in every base with underscores, unknown and high-impedance digits.
`timescale 1ns / 1ps

module crc32_d32 (
    input  wire [31:0] crc_in,
    input  wire [31:0] d,
    output wire [31:0] crc_out
);
    wire [31:0] c = crc_in;
    assign crc_out[0] = c[0] ^ c[6] ^ c[9] ^ c[10] ^ c[12] ^ c[16] ^ c[24] ^ c[25] ^ c[26] ^ c[28] ^ c[29] ^ c[30] ^
        c[31] ^ d[0] ^ d[6] ^ d[9] ^ d[10] ^ d[12] ^ d[16] ^ d[24] ^ d[25] ^ d[26] ^ d[28] ^ d[29] ^
        d[30] ^ d[31];
    assign crc_out[1] = c[0] ^ c[1] ^ c[6] ^ c[7] ^ c[9] ^ c[11] ^ c[12] ^ c[13] ^ c[16] ^ c[17] ^ c[24] ^ c[27] ^
        c[28] ^ d[0] ^ d[1] ^ d[6] ^ d[7] ^ d[9] ^ d[11] ^ d[12] ^ d[13] ^ d[16] ^ d[17] ^ d[24] ^
        d[27] ^ d[28];
    assign crc_out[2] = c[0] ^ c[1] ^ c[2] ^ c[6] ^ c[7] ^ c[8] ^ c[9] ^ c[13] ^ c[14] ^ c[16] ^ c[17] ^ c[18] ^
        c[24] ^ c[26] ^ c[30] ^ c[31] ^ d[0] ^ d[1] ^ d[2] ^ d[6] ^ d[7] ^ d[8] ^ d[9] ^ d[13] ^
        d[14] ^ d[16] ^ d[17] ^ d[18] ^ d[24] ^ d[26] ^ d[30] ^ d[31];
    assign crc_out[3] = c[1] ^ c[2] ^ c[3] ^ c[7] ^ c[8] ^ c[9] ^ c[10] ^ c[14] ^ c[15] ^ c[17] ^ c[18] ^ c[19] ^
        c[25] ^ c[27] ^ c[31] ^ d[1] ^ d[2] ^ d[3] ^ d[7] ^ d[8] ^ d[9] ^ d[10] ^ d[14] ^ d[15] ^
        d[17] ^ d[18] ^ d[19] ^ d[25] ^ d[27] ^ d[31];
    assign crc_out[4] = c[0] ^ c[2] ^ c[3] ^ c[4] ^ c[6] ^ c[8] ^ c[11] ^ c[12] ^ c[15] ^ c[18] ^ c[19] ^ c[20] ^
        c[24] ^ c[25] ^ c[29] ^ c[30] ^ c[31] ^ d[0] ^ d[2] ^ d[3] ^ d[4] ^ d[6] ^ d[8] ^ d[11] ^
        d[12] ^ d[15] ^ d[18] ^ d[19] ^ d[20] ^ d[24] ^ d[25] ^ d[29] ^ d[30] ^ d[31];
    assign crc_out[5] = c[0] ^ c[1] ^ c[3] ^ c[4] ^ c[5] ^ c[6] ^ c[7] ^ c[10] ^ c[13] ^ c[19] ^ c[20] ^ c[21] ^
        c[24] ^ c[28] ^ c[29] ^ d[0] ^ d[1] ^ d[3] ^ d[4] ^ d[5] ^ d[6] ^ d[7] ^ d[10] ^ d[13] ^
        d[19] ^ d[20] ^ d[21] ^ d[24] ^ d[28] ^ d[29];
    assign crc_out[6] = c[1] ^ c[2] ^ c[4] ^ c[5] ^ c[6] ^ c[7] ^ c[8] ^ c[11] ^ c[14] ^ c[20] ^ c[21] ^ c[22] ^
        c[25] ^ c[29] ^ c[30] ^ d[1] ^ d[2] ^ d[4] ^ d[5] ^ d[6] ^ d[7] ^ d[8] ^ d[11] ^ d[14] ^
        d[20] ^ d[21] ^ d[22] ^ d[25] ^ d[29] ^ d[30];
    assign crc_out[7] = c[0] ^ c[2] ^ c[3] ^ c[5] ^ c[7] ^ c[8] ^ c[10] ^ c[15] ^ c[16] ^ c[21] ^ c[22] ^ c[23] ^
        c[24] ^ c[25] ^ c[28] ^ c[29] ^ d[0] ^ d[2] ^ d[3] ^ d[5] ^ d[7] ^ d[8] ^ d[10] ^ d[15] ^
        d[16] ^ d[21] ^ d[22] ^ d[23] ^ d[24] ^ d[25] ^ d[28] ^ d[29];
    assign crc_out[8] = c[0] ^ c[1] ^ c[3] ^ c[4] ^ c[8] ^ c[10] ^ c[11] ^ c[12] ^ c[17] ^ c[22] ^ c[23] ^ c[28] ^
        c[31] ^ d[0] ^ d[1] ^ d[3] ^ d[4] ^ d[8] ^ d[10] ^ d[11] ^ d[12] ^ d[17] ^ d[22] ^ d[23] ^
        d[28] ^ d[31];
    assign crc_out[9] = c[1] ^ c[2] ^ c[4] ^ c[5] ^ c[9] ^ c[11] ^ c[12] ^ c[13] ^ c[18] ^ c[23] ^ c[24] ^ c[29] ^
        d[1] ^ d[2] ^ d[4] ^ d[5] ^ d[9] ^ d[11] ^ d[12] ^ d[13] ^ d[18] ^ d[23] ^ d[24] ^ d[29];
    assign crc_out[10] = c[0] ^ c[2] ^ c[3] ^ c[5] ^ c[9] ^ c[13] ^ c[14] ^ c[16] ^ c[19] ^ c[26] ^ c[28] ^ c[29] ^
        c[31] ^ d[0] ^ d[2] ^ d[3] ^ d[5] ^ d[9] ^ d[13] ^ d[14] ^ d[16] ^ d[19] ^ d[26] ^ d[28] ^
        d[29] ^ d[31];
    assign crc_out[11] = c[0] ^ c[1] ^ c[3] ^ c[4] ^ c[9] ^ c[12] ^ c[14] ^ c[15] ^ c[16] ^ c[17] ^ c[20] ^ c[24] ^
        c[25] ^ c[26] ^ c[27] ^ c[28] ^ c[31] ^ d[0] ^ d[1] ^ d[3] ^ d[4] ^ d[9] ^ d[12] ^ d[14] ^
        d[15] ^ d[16] ^ d[17] ^ d[20] ^ d[24] ^ d[25] ^ d[26] ^ d[27] ^ d[28] ^ d[31];
    assign crc_out[12] = c[0] ^ c[1] ^ c[2] ^ c[4] ^ c[5] ^ c[6] ^ c[9] ^ c[12] ^ c[13] ^ c[15] ^ c[17] ^ c[18] ^
        c[21] ^ c[24] ^ c[27] ^ c[30] ^ c[31] ^ d[0] ^ d[1] ^ d[2] ^ d[4] ^ d[5] ^ d[6] ^ d[9] ^
        d[12] ^ d[13] ^ d[15] ^ d[17] ^ d[18] ^ d[21] ^ d[24] ^ d[27] ^ d[30] ^ d[31];
    assign crc_out[13] = c[1] ^ c[2] ^ c[3] ^ c[5] ^ c[6] ^ c[7] ^ c[10] ^ c[13] ^ c[14] ^ c[16] ^ c[18] ^ c[19] ^
        c[22] ^ c[25] ^ c[28] ^ c[31] ^ d[1] ^ d[2] ^ d[3] ^ d[5] ^ d[6] ^ d[7] ^ d[10] ^ d[13] ^
        d[14] ^ d[16] ^ d[18] ^ d[19] ^ d[22] ^ d[25] ^ d[28] ^ d[31];
    assign crc_out[14] = c[2] ^ c[3] ^ c[4] ^ c[6] ^ c[7] ^ c[8] ^ c[11] ^ c[14] ^ c[15] ^ c[17] ^ c[19] ^ c[20] ^
        c[23] ^ c[26] ^ c[29] ^ d[2] ^ d[3] ^ d[4] ^ d[6] ^ d[7] ^ d[8] ^ d[11] ^ d[14] ^ d[15] ^
        d[17] ^ d[19] ^ d[20] ^ d[23] ^ d[26] ^ d[29];
    assign crc_out[15] = c[3] ^ c[4] ^ c[5] ^ c[7] ^ c[8] ^ c[9] ^ c[12] ^ c[15] ^ c[16] ^ c[18] ^ c[20] ^ c[21] ^
        c[24] ^ c[27] ^ c[30] ^ d[3] ^ d[4] ^ d[5] ^ d[7] ^ d[8] ^ d[9] ^ d[12] ^ d[15] ^ d[16] ^
        d[18] ^ d[20] ^ d[21] ^ d[24] ^ d[27] ^ d[30];
    assign crc_out[16] = c[0] ^ c[4] ^ c[5] ^ c[8] ^ c[12] ^ c[13] ^ c[17] ^ c[19] ^ c[21] ^ c[22] ^ c[24] ^ c[26] ^
        c[29] ^ c[30] ^ d[0] ^ d[4] ^ d[5] ^ d[8] ^ d[12] ^ d[13] ^ d[17] ^ d[19] ^ d[21] ^ d[22] ^
        d[24] ^ d[26] ^ d[29] ^ d[30];
    assign crc_out[17] = c[1] ^ c[5] ^ c[6] ^ c[9] ^ c[13] ^ c[14] ^ c[18] ^ c[20] ^ c[22] ^ c[23] ^ c[25] ^ c[27] ^
        c[30] ^ c[31] ^ d[1] ^ d[5] ^ d[6] ^ d[9] ^ d[13] ^ d[14] ^ d[18] ^ d[20] ^ d[22] ^ d[23] ^
        d[25] ^ d[27] ^ d[30] ^ d[31];
    assign crc_out[18] = c[2] ^ c[6] ^ c[7] ^ c[10] ^ c[14] ^ c[15] ^ c[19] ^ c[21] ^ c[23] ^ c[24] ^ c[26] ^ c[28] ^
        c[31] ^ d[2] ^ d[6] ^ d[7] ^ d[10] ^ d[14] ^ d[15] ^ d[19] ^ d[21] ^ d[23] ^ d[24] ^ d[26] ^
        d[28] ^ d[31];
    assign crc_out[19] = c[3] ^ c[7] ^ c[8] ^ c[11] ^ c[15] ^ c[16] ^ c[20] ^ c[22] ^ c[24] ^ c[25] ^ c[27] ^ c[29] ^
        d[3] ^ d[7] ^ d[8] ^ d[11] ^ d[15] ^ d[16] ^ d[20] ^ d[22] ^ d[24] ^ d[25] ^ d[27] ^ d[29];
    assign crc_out[20] = c[4] ^ c[8] ^ c[9] ^ c[12] ^ c[16] ^ c[17] ^ c[21] ^ c[23] ^ c[25] ^ c[26] ^ c[28] ^ c[30] ^
        d[4] ^ d[8] ^ d[9] ^ d[12] ^ d[16] ^ d[17] ^ d[21] ^ d[23] ^ d[25] ^ d[26] ^ d[28] ^ d[30];
    assign crc_out[21] = c[5] ^ c[9] ^ c[10] ^ c[13] ^ c[17] ^ c[18] ^ c[22] ^ c[24] ^ c[26] ^ c[27] ^ c[29] ^ c[31] ^
        d[5] ^ d[9] ^ d[10] ^ d[13] ^ d[17] ^ d[18] ^ d[22] ^ d[24] ^ d[26] ^ d[27] ^ d[29] ^ d[31];
    assign crc_out[22] = c[0] ^ c[9] ^ c[11] ^ c[12] ^ c[14] ^ c[16] ^ c[18] ^ c[19] ^ c[23] ^ c[24] ^ c[26] ^ c[27] ^
        c[29] ^ c[31] ^ d[0] ^ d[9] ^ d[11] ^ d[12] ^ d[14] ^ d[16] ^ d[18] ^ d[19] ^ d[23] ^ d[24] ^
        d[26] ^ d[27] ^ d[29] ^ d[31];
    assign crc_out[23] = c[0] ^ c[1] ^ c[6] ^ c[9] ^ c[13] ^ c[15] ^ c[16] ^ c[17] ^ c[19] ^ c[20] ^ c[26] ^ c[27] ^
        c[29] ^ c[31] ^ d[0] ^ d[1] ^ d[6] ^ d[9] ^ d[13] ^ d[15] ^ d[16] ^ d[17] ^ d[19] ^ d[20] ^
        d[26] ^ d[27] ^ d[29] ^ d[31];
    assign crc_out[24] = c[1] ^ c[2] ^ c[7] ^ c[10] ^ c[14] ^ c[16] ^ c[17] ^ c[18] ^ c[20] ^ c[21] ^ c[27] ^ c[28] ^
        c[30] ^ d[1] ^ d[2] ^ d[7] ^ d[10] ^ d[14] ^ d[16] ^ d[17] ^ d[18] ^ d[20] ^ d[21] ^ d[27] ^
        d[28] ^ d[30];
    assign crc_out[25] = c[2] ^ c[3] ^ c[8] ^ c[11] ^ c[15] ^ c[17] ^ c[18] ^ c[19] ^ c[21] ^ c[22] ^ c[28] ^ c[29] ^
        c[31] ^ d[2] ^ d[3] ^ d[8] ^ d[11] ^ d[15] ^ d[17] ^ d[18] ^ d[19] ^ d[21] ^ d[22] ^ d[28] ^
        d[29] ^ d[31];
    assign crc_out[26] = c[0] ^ c[3] ^ c[4] ^ c[6] ^ c[10] ^ c[18] ^ c[19] ^ c[20] ^ c[22] ^ c[23] ^ c[24] ^ c[25] ^
        c[26] ^ c[28] ^ c[31] ^ d[0] ^ d[3] ^ d[4] ^ d[6] ^ d[10] ^ d[18] ^ d[19] ^ d[20] ^ d[22] ^
        d[23] ^ d[24] ^ d[25] ^ d[26] ^ d[28] ^ d[31];
    assign crc_out[27] = c[1] ^ c[4] ^ c[5] ^ c[7] ^ c[11] ^ c[19] ^ c[20] ^ c[21] ^ c[23] ^ c[24] ^ c[25] ^ c[26] ^
        c[27] ^ c[29] ^ d[1] ^ d[4] ^ d[5] ^ d[7] ^ d[11] ^ d[19] ^ d[20] ^ d[21] ^ d[23] ^ d[24] ^
        d[25] ^ d[26] ^ d[27] ^ d[29];
    assign crc_out[28] = c[2] ^ c[5] ^ c[6] ^ c[8] ^ c[12] ^ c[20] ^ c[21] ^ c[22] ^ c[24] ^ c[25] ^ c[26] ^ c[27] ^
        c[28] ^ c[30] ^ d[2] ^ d[5] ^ d[6] ^ d[8] ^ d[12] ^ d[20] ^ d[21] ^ d[22] ^ d[24] ^ d[25] ^
        d[26] ^ d[27] ^ d[28] ^ d[30];
    assign crc_out[29] = c[3] ^ c[6] ^ c[7] ^ c[9] ^ c[13] ^ c[21] ^ c[22] ^ c[23] ^ c[25] ^ c[26] ^ c[27] ^ c[28] ^
        c[29] ^ c[31] ^ d[3] ^ d[6] ^ d[7] ^ d[9] ^ d[13] ^ d[21] ^ d[22] ^ d[23] ^ d[25] ^ d[26] ^
        d[27] ^ d[28] ^ d[29] ^ d[31];
    assign crc_out[30] = c[4] ^ c[7] ^ c[8] ^ c[10] ^ c[14] ^ c[22] ^ c[23] ^ c[24] ^ c[26] ^ c[27] ^ c[28] ^ c[29] ^
        c[30] ^ d[4] ^ d[7] ^ d[8] ^ d[10] ^ d[14] ^ d[22] ^ d[23] ^ d[24] ^ d[26] ^ d[27] ^ d[28] ^
        d[29] ^ d[30];
    assign crc_out[31] = c[5] ^ c[8] ^ c[9] ^ c[11] ^ c[15] ^ c[23] ^ c[24] ^ c[25] ^ c[27] ^ c[28] ^ c[29] ^ c[30] ^
        c[31] ^ d[5] ^ d[8] ^ d[9] ^ d[11] ^ d[15] ^ d[23] ^ d[24] ^ d[25] ^ d[27] ^ d[28] ^ d[29] ^
        d[30] ^ d[31];
endmodule

module sine_rom (
    input  wire        clk,
    input  wire [7:0]  phase,
    output reg  signed [11:0] value
);
    function signed [11:0] sine;
        input [7:0] p;
        begin
            case (p)
                8'd0: sine = 12'sd0;  8'd1: sine = 12'sd50;  8'd2: sine = 12'sd100;
                8'd3: sine = 12'sd151;  8'd4: sine = 12'sd201;  8'd5: sine = 12'sd251;
                8'd6: sine = 12'sd300;  8'd7: sine = 12'sd350;  8'd8: sine = 12'sd399;
                8'd9: sine = 12'sd449;  8'd10: sine = 12'sd497;  8'd11: sine = 12'sd546;
                8'd12: sine = 12'sd594;  8'd13: sine = 12'sd642;  8'd14: sine = 12'sd690;
                8'd15: sine = 12'sd737;  8'd16: sine = 12'sd783;  8'd17: sine = 12'sd830;
                8'd18: sine = 12'sd875;  8'd19: sine = 12'sd920;  8'd20: sine = 12'sd965;
                8'd21: sine = 12'sd1009;  8'd22: sine = 12'sd1052;  8'd23: sine = 12'sd1095;
                8'd24: sine = 12'sd1137;  8'd25: sine = 12'sd1179;  8'd26: sine = 12'sd1219;
                8'd27: sine = 12'sd1259;  8'd28: sine = 12'sd1299;  8'd29: sine = 12'sd1337;
                8'd30: sine = 12'sd1375;  8'd31: sine = 12'sd1411;  8'd32: sine = 12'sd1447;
                8'd33: sine = 12'sd1483;  8'd34: sine = 12'sd1517;  8'd35: sine = 12'sd1550;
                8'd36: sine = 12'sd1582;  8'd37: sine = 12'sd1614;  8'd38: sine = 12'sd1644;
                8'd39: sine = 12'sd1674;  8'd40: sine = 12'sd1702;  8'd41: sine = 12'sd1729;
                8'd42: sine = 12'sd1756;  8'd43: sine = 12'sd1781;  8'd44: sine = 12'sd1805;
                8'd45: sine = 12'sd1828;  8'd46: sine = 12'sd1850;  8'd47: sine = 12'sd1871;
                8'd48: sine = 12'sd1891;  8'd49: sine = 12'sd1910;  8'd50: sine = 12'sd1927;
                8'd51: sine = 12'sd1944;  8'd52: sine = 12'sd1959;  8'd53: sine = 12'sd1973;
                8'd54: sine = 12'sd1986;  8'd55: sine = 12'sd1997;  8'd56: sine = 12'sd2008;
                8'd57: sine = 12'sd2017;  8'd58: sine = 12'sd2025;  8'd59: sine = 12'sd2032;
                8'd60: sine = 12'sd2037;  8'd61: sine = 12'sd2041;  8'd62: sine = 12'sd2045;
                8'd63: sine = 12'sd2046;  8'd64: sine = 12'sd2047;  8'd65: sine = 12'sd2046;
                8'd66: sine = 12'sd2045;  8'd67: sine = 12'sd2041;  8'd68: sine = 12'sd2037;
                8'd69: sine = 12'sd2032;  8'd70: sine = 12'sd2025;  8'd71: sine = 12'sd2017;
                8'd72: sine = 12'sd2008;  8'd73: sine = 12'sd1997;  8'd74: sine = 12'sd1986;
                8'd75: sine = 12'sd1973;  8'd76: sine = 12'sd1959;  8'd77: sine = 12'sd1944;
                8'd78: sine = 12'sd1927;  8'd79: sine = 12'sd1910;  8'd80: sine = 12'sd1891;
                8'd81: sine = 12'sd1871;  8'd82: sine = 12'sd1850;  8'd83: sine = 12'sd1828;
                8'd84: sine = 12'sd1805;  8'd85: sine = 12'sd1781;  8'd86: sine = 12'sd1756;
                8'd87: sine = 12'sd1729;  8'd88: sine = 12'sd1702;  8'd89: sine = 12'sd1674;
                8'd90: sine = 12'sd1644;  8'd91: sine = 12'sd1614;  8'd92: sine = 12'sd1582;
                8'd93: sine = 12'sd1550;  8'd94: sine = 12'sd1517;  8'd95: sine = 12'sd1483;
                8'd96: sine = 12'sd1447;  8'd97: sine = 12'sd1411;  8'd98: sine = 12'sd1375;
                8'd99: sine = 12'sd1337;  8'd100: sine = 12'sd1299;  8'd101: sine = 12'sd1259;
                8'd102: sine = 12'sd1219;  8'd103: sine = 12'sd1179;  8'd104: sine = 12'sd1137;
                8'd105: sine = 12'sd1095;  8'd106: sine = 12'sd1052;  8'd107: sine = 12'sd1009;
                8'd108: sine = 12'sd965;  8'd109: sine = 12'sd920;  8'd110: sine = 12'sd875;
                8'd111: sine = 12'sd830;  8'd112: sine = 12'sd783;  8'd113: sine = 12'sd737;
                8'd114: sine = 12'sd690;  8'd115: sine = 12'sd642;  8'd116: sine = 12'sd594;
                8'd117: sine = 12'sd546;  8'd118: sine = 12'sd497;  8'd119: sine = 12'sd449;
                8'd120: sine = 12'sd399;  8'd121: sine = 12'sd350;  8'd122: sine = 12'sd300;
                8'd123: sine = 12'sd251;  8'd124: sine = 12'sd201;  8'd125: sine = 12'sd151;
                8'd126: sine = 12'sd100;  8'd127: sine = 12'sd50;  8'd128: sine = 12'sd0;
                8'd129: sine = -12'sd50;  8'd130: sine = -12'sd100;  8'd131: sine = -12'sd151;
                8'd132: sine = -12'sd201;  8'd133: sine = -12'sd251;  8'd134: sine = -12'sd300;
                8'd135: sine = -12'sd350;  8'd136: sine = -12'sd399;  8'd137: sine = -12'sd449;
                8'd138: sine = -12'sd497;  8'd139: sine = -12'sd546;  8'd140: sine = -12'sd594;
                8'd141: sine = -12'sd642;  8'd142: sine = -12'sd690;  8'd143: sine = -12'sd737;
                8'd144: sine = -12'sd783;  8'd145: sine = -12'sd830;  8'd146: sine = -12'sd875;
                8'd147: sine = -12'sd920;  8'd148: sine = -12'sd965;  8'd149: sine = -12'sd1009;
                8'd150: sine = -12'sd1052;  8'd151: sine = -12'sd1095;  8'd152: sine = -12'sd1137;
                8'd153: sine = -12'sd1179;  8'd154: sine = -12'sd1219;  8'd155: sine = -12'sd1259;
                8'd156: sine = -12'sd1299;  8'd157: sine = -12'sd1337;  8'd158: sine = -12'sd1375;
                8'd159: sine = -12'sd1411;  8'd160: sine = -12'sd1447;  8'd161: sine = -12'sd1483;
                8'd162: sine = -12'sd1517;  8'd163: sine = -12'sd1550;  8'd164: sine = -12'sd1582;
                8'd165: sine = -12'sd1614;  8'd166: sine = -12'sd1644;  8'd167: sine = -12'sd1674;
                8'd168: sine = -12'sd1702;  8'd169: sine = -12'sd1729;  8'd170: sine = -12'sd1756;
                8'd171: sine = -12'sd1781;  8'd172: sine = -12'sd1805;  8'd173: sine = -12'sd1828;
                8'd174: sine = -12'sd1850;  8'd175: sine = -12'sd1871;  8'd176: sine = -12'sd1891;
                8'd177: sine = -12'sd1910;  8'd178: sine = -12'sd1927;  8'd179: sine = -12'sd1944;
                8'd180: sine = -12'sd1959;  8'd181: sine = -12'sd1973;  8'd182: sine = -12'sd1986;
                8'd183: sine = -12'sd1997;  8'd184: sine = -12'sd2008;  8'd185: sine = -12'sd2017;
                8'd186: sine = -12'sd2025;  8'd187: sine = -12'sd2032;  8'd188: sine = -12'sd2037;
                8'd189: sine = -12'sd2041;  8'd190: sine = -12'sd2045;  8'd191: sine = -12'sd2046;
                8'd192: sine = -12'sd2047;  8'd193: sine = -12'sd2046;  8'd194: sine = -12'sd2045;
                8'd195: sine = -12'sd2041;  8'd196: sine = -12'sd2037;  8'd197: sine = -12'sd2032;
                8'd198: sine = -12'sd2025;  8'd199: sine = -12'sd2017;  8'd200: sine = -12'sd2008;
                8'd201: sine = -12'sd1997;  8'd202: sine = -12'sd1986;  8'd203: sine = -12'sd1973;
                8'd204: sine = -12'sd1959;  8'd205: sine = -12'sd1944;  8'd206: sine = -12'sd1927;
                8'd207: sine = -12'sd1910;  8'd208: sine = -12'sd1891;  8'd209: sine = -12'sd1871;
                8'd210: sine = -12'sd1850;  8'd211: sine = -12'sd1828;  8'd212: sine = -12'sd1805;
                8'd213: sine = -12'sd1781;  8'd214: sine = -12'sd1756;  8'd215: sine = -12'sd1729;
                8'd216: sine = -12'sd1702;  8'd217: sine = -12'sd1674;  8'd218: sine = -12'sd1644;
                8'd219: sine = -12'sd1614;  8'd220: sine = -12'sd1582;  8'd221: sine = -12'sd1550;
                8'd222: sine = -12'sd1517;  8'd223: sine = -12'sd1483;  8'd224: sine = -12'sd1447;
                8'd225: sine = -12'sd1411;  8'd226: sine = -12'sd1375;  8'd227: sine = -12'sd1337;
                8'd228: sine = -12'sd1299;  8'd229: sine = -12'sd1259;  8'd230: sine = -12'sd1219;
                8'd231: sine = -12'sd1179;  8'd232: sine = -12'sd1137;  8'd233: sine = -12'sd1095;
                8'd234: sine = -12'sd1052;  8'd235: sine = -12'sd1009;  8'd236: sine = -12'sd965;
                8'd237: sine = -12'sd920;  8'd238: sine = -12'sd875;  8'd239: sine = -12'sd830;
                8'd240: sine = -12'sd783;  8'd241: sine = -12'sd737;  8'd242: sine = -12'sd690;
                8'd243: sine = -12'sd642;  8'd244: sine = -12'sd594;  8'd245: sine = -12'sd546;
                8'd246: sine = -12'sd497;  8'd247: sine = -12'sd449;  8'd248: sine = -12'sd399;
                8'd249: sine = -12'sd350;  8'd250: sine = -12'sd300;  8'd251: sine = -12'sd251;
                8'd252: sine = -12'sd201;  8'd253: sine = -12'sd151;  8'd254: sine = -12'sd100;
                8'd255: sine = -12'sd50;
                default: sine = 12'sbx;
            endcase
        end
    endfunction

    always @(posedge clk) value <= sine(phase);
endmodule

module prio64 (
    input  wire [63:0] req,
    output reg  [5:0]  grant,
    output reg         any
);
    always @* begin
        any = 1'b1;
        if (req[0]) grant = 6'd0;
        else if (req[1]) grant = 6'd1;
        else if (req[2]) grant = 6'd2;
        else if (req[3]) grant = 6'd3;
        else if (req[4]) grant = 6'd4;
        else if (req[5]) grant = 6'd5;
        else if (req[6]) grant = 6'd6;
        else if (req[7]) grant = 6'd7;
        else if (req[8]) grant = 6'd8;
        else if (req[9]) grant = 6'd9;
        else if (req[10]) grant = 6'd10;
        else if (req[11]) grant = 6'd11;
        else if (req[12]) grant = 6'd12;
        else if (req[13]) grant = 6'd13;
        else if (req[14]) grant = 6'd14;
        else if (req[15]) grant = 6'd15;
        else if (req[16]) grant = 6'd16;
        else if (req[17]) grant = 6'd17;
        else if (req[18]) grant = 6'd18;
        else if (req[19]) grant = 6'd19;
        else if (req[20]) grant = 6'd20;
        else if (req[21]) grant = 6'd21;
        else if (req[22]) grant = 6'd22;
        else if (req[23]) grant = 6'd23;
        else if (req[24]) grant = 6'd24;
        else if (req[25]) grant = 6'd25;
        else if (req[26]) grant = 6'd26;
        else if (req[27]) grant = 6'd27;
        else if (req[28]) grant = 6'd28;
        else if (req[29]) grant = 6'd29;
        else if (req[30]) grant = 6'd30;
        else if (req[31]) grant = 6'd31;
        else if (req[32]) grant = 6'd32;
        else if (req[33]) grant = 6'd33;
        else if (req[34]) grant = 6'd34;
        else if (req[35]) grant = 6'd35;
        else if (req[36]) grant = 6'd36;
        else if (req[37]) grant = 6'd37;
        else if (req[38]) grant = 6'd38;
        else if (req[39]) grant = 6'd39;
        else if (req[40]) grant = 6'd40;
        else if (req[41]) grant = 6'd41;
        else if (req[42]) grant = 6'd42;
        else if (req[43]) grant = 6'd43;
        else if (req[44]) grant = 6'd44;
        else if (req[45]) grant = 6'd45;
        else if (req[46]) grant = 6'd46;
        else if (req[47]) grant = 6'd47;
        else if (req[48]) grant = 6'd48;
        else if (req[49]) grant = 6'd49;
        else if (req[50]) grant = 6'd50;
        else if (req[51]) grant = 6'd51;
        else if (req[52]) grant = 6'd52;
        else if (req[53]) grant = 6'd53;
        else if (req[54]) grant = 6'd54;
        else if (req[55]) grant = 6'd55;
        else if (req[56]) grant = 6'd56;
        else if (req[57]) grant = 6'd57;
        else if (req[58]) grant = 6'd58;
        else if (req[59]) grant = 6'd59;
        else if (req[60]) grant = 6'd60;
        else if (req[61]) grant = 6'd61;
        else if (req[62]) grant = 6'd62;
        else if (req[63]) grant = 6'd63;
        else begin
            grant = 6'd0;
            any = 1'b0;
        end
    end
endmodule

module netlist_glue (\bus$in[3] , \rst* , clk$a, out$q);
    input [3:0] \bus$in[3] ;
    input \rst* , clk$a;
    output [63:0] out$q;
    reg [63:0] out$q;
    wire [31:0] \crc$next ;
    wire [11:0] sin$v;
    wire [5:0] g$idx;
    wire g$any;
    wire [63:0] pattern = {4{16'b1010_0101_xxxx_zzzz}} ^ {8'hA_5, 8'o3_7, 8'd2_5_5, 8'b1111_0000, 32'sh8000_0000};
    wire [127:0] wide = {{2{pattern[31:0]}}, {4{\bus$in[3] }}, {12{4'hf}}};

    crc32_d32 \u_crc$0 (.crc_in(out$q[31:0]), .d(wide[95:64]), .crc_out(\crc$next ));
    sine_rom u_rom (.clk(clk$a), .phase(out$q[7:0]), .value(sin$v));
    prio64 u_prio (.req(wide[127:64] | pattern), .grant(g$idx), .any(g$any));

    always @(posedge clk$a or posedge \rst* )
        if (\rst* ) out$q <= 64'h0000_0000_FFFF_FFFF;
        else out$q <= {sin$v, 14'h3fff, g$idx, g$any, 11'b0, \crc$next [31:0]} + 'd1_000;
endmodule
