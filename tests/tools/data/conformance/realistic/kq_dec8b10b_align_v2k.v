// Receive side of an 8b/10b link, Verilog-2001: the decoder looks up each sub-block in a
// table, flags codes outside the tables and disparity errors, a comma detector aligns the
// word boundary on the incoming bit stream, and an error counter saturates.

module kq_dec8b10b (clk, rst_n, code_in, valid_in, data_out, k_out, code_err, disp_err, valid_out);
    input clk, rst_n, valid_in;
    input [9:0] code_in;
    output reg [7:0] data_out;
    output reg k_out, code_err, disp_err, valid_out;

    reg [4:0] dec5;
    reg [2:0] dec3;
    reg bad6, bad4;
    reg rd;

    wire [5:0] six = code_in[9:4];
    wire [3:0] four = code_in[3:0];

    always @* begin
        dec5 = 5'd0;
        bad6 = 1'b1;
        case (six)
            6'b000101: begin dec5 = 5'd23; bad6 = 1'b0; end
            6'b000110: begin dec5 = 5'd8; bad6 = 1'b0; end
            6'b000111: begin dec5 = 5'd7; bad6 = 1'b0; end
            6'b001001: begin dec5 = 5'd27; bad6 = 1'b0; end
            6'b001010: begin dec5 = 5'd4; bad6 = 1'b0; end
            6'b001011: begin dec5 = 5'd20; bad6 = 1'b0; end
            6'b001100: begin dec5 = 5'd24; bad6 = 1'b0; end
            6'b001101: begin dec5 = 5'd12; bad6 = 1'b0; end
            6'b001110: begin dec5 = 5'd28; bad6 = 1'b0; end
            6'b001111: begin dec5 = 5'd28; bad6 = 1'b0; end
            6'b010001: begin dec5 = 5'd29; bad6 = 1'b0; end
            6'b010010: begin dec5 = 5'd2; bad6 = 1'b0; end
            6'b010011: begin dec5 = 5'd18; bad6 = 1'b0; end
            6'b010100: begin dec5 = 5'd31; bad6 = 1'b0; end
            6'b010101: begin dec5 = 5'd10; bad6 = 1'b0; end
            6'b010110: begin dec5 = 5'd26; bad6 = 1'b0; end
            6'b010111: begin dec5 = 5'd15; bad6 = 1'b0; end
            6'b011000: begin dec5 = 5'd0; bad6 = 1'b0; end
            6'b011001: begin dec5 = 5'd6; bad6 = 1'b0; end
            6'b011010: begin dec5 = 5'd22; bad6 = 1'b0; end
            6'b011011: begin dec5 = 5'd16; bad6 = 1'b0; end
            6'b011100: begin dec5 = 5'd14; bad6 = 1'b0; end
            6'b011101: begin dec5 = 5'd1; bad6 = 1'b0; end
            6'b011110: begin dec5 = 5'd30; bad6 = 1'b0; end
            6'b100001: begin dec5 = 5'd30; bad6 = 1'b0; end
            6'b100010: begin dec5 = 5'd1; bad6 = 1'b0; end
            6'b100011: begin dec5 = 5'd17; bad6 = 1'b0; end
            6'b100100: begin dec5 = 5'd16; bad6 = 1'b0; end
            6'b100101: begin dec5 = 5'd9; bad6 = 1'b0; end
            6'b100110: begin dec5 = 5'd25; bad6 = 1'b0; end
            6'b100111: begin dec5 = 5'd0; bad6 = 1'b0; end
            6'b101000: begin dec5 = 5'd15; bad6 = 1'b0; end
            6'b101001: begin dec5 = 5'd5; bad6 = 1'b0; end
            6'b101010: begin dec5 = 5'd21; bad6 = 1'b0; end
            6'b101011: begin dec5 = 5'd31; bad6 = 1'b0; end
            6'b101100: begin dec5 = 5'd13; bad6 = 1'b0; end
            6'b101101: begin dec5 = 5'd2; bad6 = 1'b0; end
            6'b101110: begin dec5 = 5'd29; bad6 = 1'b0; end
            6'b110000: begin dec5 = 5'd28; bad6 = 1'b0; end
            6'b110001: begin dec5 = 5'd3; bad6 = 1'b0; end
            6'b110010: begin dec5 = 5'd19; bad6 = 1'b0; end
            6'b110011: begin dec5 = 5'd24; bad6 = 1'b0; end
            6'b110100: begin dec5 = 5'd11; bad6 = 1'b0; end
            6'b110101: begin dec5 = 5'd4; bad6 = 1'b0; end
            6'b110110: begin dec5 = 5'd27; bad6 = 1'b0; end
            6'b111000: begin dec5 = 5'd7; bad6 = 1'b0; end
            6'b111001: begin dec5 = 5'd8; bad6 = 1'b0; end
            6'b111010: begin dec5 = 5'd23; bad6 = 1'b0; end
            default: begin dec5 = 5'd0; bad6 = 1'b1; end
        endcase
    end

    always @* begin
        bad4 = 1'b0;
        case (four)
            4'b1011, 4'b0100: dec3 = 3'd0;
            4'b1001:          dec3 = 3'd1;
            4'b0101:          dec3 = 3'd2;
            4'b1100, 4'b0011: dec3 = 3'd3;
            4'b1101, 4'b0010: dec3 = 3'd4;
            4'b1010:          dec3 = 3'd5;
            4'b0110:          dec3 = 3'd6;
            4'b1110, 4'b0001, 4'b0111, 4'b1000: dec3 = 3'd7;
            default: begin
                dec3 = 3'd0;
                bad4 = 1'b1;
            end
        endcase
    end

    // ones in each block: more than half raises the running disparity
    function [2:0] ones;
        input [5:0] v;
        integer i;
        begin
            ones = 3'd0;
            for (i = 0; i < 6; i = i + 1) ones = ones + v[i];
        end
    endfunction

    wire [2:0] ones6 = ones(six);
    wire [2:0] ones4 = ones({2'b00, four});
    wire six_pos = ones6 > 3'd3 || six == 6'b111000;
    wire six_neg = ones6 < 3'd3 || six == 6'b000111;
    wire four_pos = ones4 > 3'd2 || four == 4'b1100;
    wire four_neg = ones4 < 3'd2 || four == 4'b0011;
    wire rd_mid = six_pos ? 1'b1 : six_neg ? 1'b0 : rd;
    wire rd_end = four_pos ? 1'b1 : four_neg ? 1'b0 : rd_mid;
    wire derr = (six_pos && rd) || (six_neg && !rd) || (four_pos && rd_mid) || (four_neg && !rd_mid);
    wire is_k28 = six == 6'b001111 || six == 6'b110000;
    wire is_kx7 = (four == 4'b0111 || four == 4'b1000) && !is_k28;

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            data_out <= 8'h00;
            k_out <= 1'b0;
            code_err <= 1'b0;
            disp_err <= 1'b0;
            valid_out <= 1'b0;
            rd <= 1'b0;
        end else begin
            valid_out <= valid_in;
            if (valid_in) begin
                data_out <= {dec3, dec5};
                k_out <= is_k28 || is_kx7 && (dec5 == 5'd23 || dec5 == 5'd27 || dec5 == 5'd29 || dec5 == 5'd30);
                code_err <= bad6 | bad4;
                disp_err <= derr;
                rd <= rd_end;
            end
        end
endmodule

// Finds the comma in a 20-bit window of the serial stream and keeps the offset until the
// comma shows at another place three times running.
module kq_comma_align (clk, rst_n, bits_in, word_out, locked);
    input clk, rst_n;
    input [9:0] bits_in;
    output [9:0] word_out;
    output locked;

    localparam [6:0] COMMA_P = 7'b0011111;
    localparam [6:0] COMMA_N = 7'b1100000;

    reg [19:0] window;
    reg [3:0] offset, cand;
    reg [1:0] agree;
    reg lock_q;
    reg found;
    reg [3:0] found_at;
    integer p;

    always @* begin
        found = 1'b0;
        found_at = 4'd0;
        for (p = 9; p >= 0; p = p - 1)
            if (window[p +: 7] == COMMA_P || window[p +: 7] == COMMA_N) begin
                found = 1'b1;
                found_at = p;
            end
    end

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            window <= 20'd0;
            offset <= 4'd0;
            cand <= 4'd0;
            agree <= 2'd0;
            lock_q <= 1'b0;
        end else begin
            window <= {bits_in, window[19:10]};
            if (found) begin
                if (found_at == offset) agree <= 2'd0;
                else if (found_at == cand) begin
                    if (agree == 2'd2) begin
                        offset <= cand;
                        agree <= 2'd0;
                        lock_q <= 1'b1;
                    end else agree <= agree + 2'd1;
                end else begin
                    cand <= found_at;
                    agree <= 2'd1;
                end
            end
        end

    assign word_out = window[offset +: 10];
    assign locked = lock_q;
endmodule

module kq_err_count (clk, rst_n, clear, err_a, err_b, count);
    parameter W = 12;
    input clk, rst_n, clear, err_a, err_b;
    output reg [W-1:0] count;
    wire [1:0] inc = err_a + err_b;
    always @(posedge clk or negedge rst_n)
        if (!rst_n) count <= {W{1'b0}};
        else if (clear) count <= {W{1'b0}};
        else if (count > {W{1'b1}} - inc) count <= {W{1'b1}};
        else count <= count + inc;
endmodule

module kq_pcs_rx (clk, rst_n, serial_word, clear_errs, data, is_k, valid, err_count, locked);
    input clk, rst_n, clear_errs;
    input [9:0] serial_word;
    output [7:0] data;
    output is_k, valid, locked;
    output [11:0] err_count;
    wire [9:0] aligned;
    wire cerr, derr;
    kq_comma_align u_align (.clk(clk), .rst_n(rst_n), .bits_in(serial_word), .word_out(aligned), .locked(locked));
    kq_dec8b10b u_dec (.clk(clk), .rst_n(rst_n), .code_in(aligned), .valid_in(locked),
                       .data_out(data), .k_out(is_k), .code_err(cerr), .disp_err(derr), .valid_out(valid));
    kq_err_count #(.W(12)) u_errs (.clk(clk), .rst_n(rst_n), .clear(clear_errs), .err_a(cerr & valid),
                                   .err_b(derr & valid), .count(err_count));
endmodule
