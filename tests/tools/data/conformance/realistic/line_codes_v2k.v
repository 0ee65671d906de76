// Line coding blocks of serial links and video outputs in Verilog-2001: an 8b/10b encoder
// whose 5b/6b and 3b/4b sub-block tables are case statements in functions with running
// disparity kept across words and control characters on a K input, the matching decoder
// checks of disparity and code validity, a TMDS encoder that counts ones in loops inside
// functions and chooses XOR or XNOR transition minimisation, and a 64b/66b self-synchronous
// scrambler written as one XOR equation per bit in a generate loop.
module lc_enc_8b10b (
    input  wire       clk,
    input  wire       rst,
    input  wire       ena,
    input  wire [7:0] din,
    input  wire       kin,
    output reg  [9:0] dout,
    output reg        rd_out
);
    reg rd;

    function [5:0] enc_5b6b;
        input [4:0] x;
        begin
            case (x)
                5'd0 : enc_5b6b = 6'b100111;
                5'd1 : enc_5b6b = 6'b011101;
                5'd2 : enc_5b6b = 6'b101101;
                5'd3 : enc_5b6b = 6'b110001;
                5'd4 : enc_5b6b = 6'b110101;
                5'd5 : enc_5b6b = 6'b101001;
                5'd6 : enc_5b6b = 6'b011001;
                5'd7 : enc_5b6b = 6'b111000;
                5'd8 : enc_5b6b = 6'b111001;
                5'd9 : enc_5b6b = 6'b100101;
                5'd10: enc_5b6b = 6'b010101;
                5'd11: enc_5b6b = 6'b110100;
                5'd12: enc_5b6b = 6'b001101;
                5'd13: enc_5b6b = 6'b101100;
                5'd14: enc_5b6b = 6'b011100;
                5'd15: enc_5b6b = 6'b010111;
                5'd16: enc_5b6b = 6'b011011;
                5'd17: enc_5b6b = 6'b100011;
                5'd18: enc_5b6b = 6'b010011;
                5'd19: enc_5b6b = 6'b110010;
                5'd20: enc_5b6b = 6'b001011;
                5'd21: enc_5b6b = 6'b101010;
                5'd22: enc_5b6b = 6'b011010;
                5'd23: enc_5b6b = 6'b111010;
                5'd24: enc_5b6b = 6'b110011;
                5'd25: enc_5b6b = 6'b100110;
                5'd26: enc_5b6b = 6'b010110;
                5'd27: enc_5b6b = 6'b110110;
                5'd28: enc_5b6b = 6'b001110;
                5'd29: enc_5b6b = 6'b101110;
                5'd30: enc_5b6b = 6'b011110;
                5'd31: enc_5b6b = 6'b101011;
            endcase
        end
    endfunction

    function [3:0] enc_3b4b;
        input [2:0] y;
        begin
            case (y)
                3'd0: enc_3b4b = 4'b1011;
                3'd1: enc_3b4b = 4'b1001;
                3'd2: enc_3b4b = 4'b0101;
                3'd3: enc_3b4b = 4'b1100;
                3'd4: enc_3b4b = 4'b1101;
                3'd5: enc_3b4b = 4'b1010;
                3'd6: enc_3b4b = 4'b0110;
                3'd7: enc_3b4b = 4'b1110;
            endcase
        end
    endfunction

    function [3:0] ones6;
        input [5:0] v;
        integer i;
        begin
            ones6 = 4'd0;
            for (i = 0; i < 6; i = i + 1) ones6 = ones6 + v[i];
        end
    endfunction

    wire [5:0] b6_neg = enc_5b6b(din[4:0]);
    wire       b6_bal = ones6(b6_neg) == 4'd3;
    // A balanced sub-block other than D.07 keeps its form; the others flip with disparity.
    wire       b6_flip = rd && (!b6_bal || din[4:0] == 5'd7);
    wire [5:0] b6 = kin && din[4:0] == 5'd28 ? (rd ? 6'b110000 : 6'b001111) : (b6_flip ? ~b6_neg : b6_neg);
    wire       rd_mid = b6_bal && !(kin && din[4:0] == 5'd28) ? rd : ~rd;
    wire [3:0] b4_neg = enc_3b4b(din[7:5]);
    wire       b4_bal = (b4_neg[0] + b4_neg[1] + b4_neg[2] + b4_neg[3]) == 3'd2;
    wire       alt7 = din[7:5] == 3'd7 && (kin || (rd_mid ? (din[4:0] == 5'd11 || din[4:0] == 5'd13 || din[4:0] == 5'd14)
                                                          : (din[4:0] == 5'd17 || din[4:0] == 5'd18 || din[4:0] == 5'd20)));
    wire [3:0] b4_sel = alt7 ? 4'b0111 : b4_neg;
    wire [3:0] b4 = (rd_mid && (!b4_bal || din[7:5] == 3'd3)) ? ~b4_sel : b4_sel;
    wire       rd_end = (b4_bal && !alt7) ? rd_mid : ~rd_mid;

    always @(posedge clk)
        if (rst) begin
            rd <= 1'b0;
            dout <= 10'd0;
        end else if (ena) begin
            dout <= {b6, b4};
            rd <= rd_end;
        end
    always @* rd_out = rd;
endmodule

module lc_dec_check_8b10b (
    input  wire       clk,
    input  wire       ena,
    input  wire [9:0] din,
    output reg        disp_err,
    output reg        code_err
);
    reg rd;
    function [3:0] count_ones;
        input [9:0] v;
        integer i;
        begin
            count_ones = 0;
            for (i = 0; i < 10; i = i + 1)
                if (v[i]) count_ones = count_ones + 1;
        end
    endfunction
    wire [3:0] n = count_ones(din);
    always @(posedge clk)
        if (ena) begin
            code_err <= !(n == 4 || n == 5 || n == 6) || din[9:4] == 6'b000000 || din[9:4] == 6'b111111;
            disp_err <= (n == 6 && rd) || (n == 4 && !rd);
            if (n != 5) rd <= n > 5;
        end
endmodule

module lc_tmds_enc (
    input  wire       clk,
    input  wire       de,
    input  wire [1:0] ctrl,
    input  wire [7:0] data,
    output reg  [9:0] q
);
    reg signed [4:0] cnt;

    function [3:0] n1_8;
        input [7:0] v;
        integer i;
        begin
            n1_8 = 0;
            for (i = 0; i < 8; i = i + 1) n1_8 = n1_8 + v[i];
        end
    endfunction

    wire       use_xnor = n1_8(data) > 4'd4 || (n1_8(data) == 4'd4 && !data[0]);
    reg  [8:0] qm;
    integer    k;
    always @* begin
        qm[0] = data[0];
        for (k = 1; k < 8; k = k + 1) qm[k] = use_xnor ? ~(qm[k-1] ^ data[k]) : qm[k-1] ^ data[k];
        qm[8] = !use_xnor;
    end

    wire [3:0]        ones = n1_8(qm[7:0]);
    wire signed [4:0] diff = $signed({1'b0, ones}) - 5'sd4;

    always @(posedge clk)
        if (!de) begin
            cnt <= 5'sd0;
            case (ctrl)
                2'b00: q <= 10'b1101010100;
                2'b01: q <= 10'b0010101011;
                2'b10: q <= 10'b0101010100;
                default: q <= 10'b1010101011;
            endcase
        end else if (cnt == 0 || ones == 4'd4) begin
            q <= {~qm[8], qm[8], qm[8] ? qm[7:0] : ~qm[7:0]};
            cnt <= qm[8] ? cnt + diff : cnt - diff;
        end else if ((cnt > 0 && ones > 4'd4) || (cnt < 0 && ones < 4'd4)) begin
            q <= {1'b1, qm[8], ~qm[7:0]};
            cnt <= cnt + $signed({3'b0, qm[8], 1'b0}) - diff;
        end else begin
            q <= {1'b0, qm[8], qm[7:0]};
            cnt <= cnt - $signed({3'b0, ~qm[8], 1'b0}) + diff;
        end
endmodule

// x^58 + x^39 + 1 over a 64-bit word per clock.
module lc_scr64 (
    input  wire        clk,
    input  wire        rst,
    input  wire        ena,
    input  wire [63:0] din,
    output reg  [63:0] dout
);
    reg  [57:0] state;
    wire [63:0] scr;
    // Bit i sees the scrambled bits 39 and 58 places before it, earlier words in state.
    wire [121:0] hist = {scr, state};
    genvar i;
    generate
        for (i = 0; i < 64; i = i + 1) begin : g_bit
            assign scr[i] = din[i] ^ hist[i + 58 - 39] ^ hist[i];
        end
    endgenerate
    always @(posedge clk)
        if (rst) begin
            state <= {58{1'b1}};
            dout <= 64'd0;
        end else if (ena) begin
            dout <= scr;
            state <= scr[63:6];
        end
endmodule
