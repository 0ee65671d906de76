// mode: v95
// A front-panel controller in Verilog-95: a keypad matrix scanner that drives one column low
// at a time and debounces the rows with a counter per scan, a key code encoder written with
// casex, a four-digit multiplexed seven-segment display with a segment table in a function,
// and a BCD counter chain built from instances connected by position.
`define KP_COLS 4
`define KP_ROWS 4

module kp_scanner (clk, rst, tick, rows, cols, key_valid, key_code);
    input        clk, rst, tick;
    input  [`KP_ROWS-1:0] rows;
    output [`KP_COLS-1:0] cols;
    output       key_valid;
    output [3:0] key_code;

    reg    [1:0] col_sel;
    reg    [3:0] stable_cnt;
    reg    [`KP_ROWS-1:0] rows_q;
    reg          key_valid;
    reg    [3:0] key_code;
    reg    [3:0] row_code;
    reg          any_row;

    assign cols = ~(4'b0001 << col_sel);

    // Rows are active low; the lowest pressed row wins.
    always @(rows_q)
        casex (rows_q)
            4'bxxx0: begin row_code = 4'd0; any_row = 1'b1; end
            4'bxx01: begin row_code = 4'd1; any_row = 1'b1; end
            4'bx011: begin row_code = 4'd2; any_row = 1'b1; end
            4'b0111: begin row_code = 4'd3; any_row = 1'b1; end
            default: begin row_code = 4'd0; any_row = 1'b0; end
        endcase

    always @(posedge clk)
        if (rst) begin
            col_sel    <= 2'd0;
            stable_cnt <= 4'd0;
            rows_q     <= 4'hF;
            key_valid  <= 1'b0;
            key_code   <= 4'd0;
        end else if (tick) begin
            rows_q <= rows;
            if (rows != rows_q)
                stable_cnt <= 4'd0;
            else if (stable_cnt != 4'hF)
                stable_cnt <= stable_cnt + 4'd1;
            key_valid <= 1'b0;
            if (stable_cnt == 4'hE && any_row) begin
                key_valid <= 1'b1;
                key_code  <= {row_code[1:0], col_sel};
            end
            if (!any_row && stable_cnt == 4'hF)
                col_sel <= col_sel + 2'd1;
        end
endmodule

module kp_bcd_digit (clk, rst, inc_in, digit, carry_out);
    input        clk, rst, inc_in;
    output [3:0] digit;
    output       carry_out;
    reg    [3:0] digit;

    assign carry_out = inc_in & (digit == 4'd9);

    always @(posedge clk)
        if (rst)
            digit <= 4'd0;
        else if (inc_in)
            digit <= (digit == 4'd9) ? 4'd0 : digit + 4'd1;
endmodule

module kp_display (clk, rst, tick, value, an, seg);
    input         clk, rst, tick;
    input  [15:0] value;
    output [3:0]  an;
    output [6:0]  seg;

    reg    [1:0]  digit_sel;
    reg    [3:0]  nibble;

    function [6:0] segments;
        input [3:0] d;
        begin
            case (d)
                4'h0: segments = 7'b1000000;
                4'h1: segments = 7'b1111001;
                4'h2: segments = 7'b0100100;
                4'h3: segments = 7'b0110000;
                4'h4: segments = 7'b0011001;
                4'h5: segments = 7'b0010010;
                4'h6: segments = 7'b0000010;
                4'h7: segments = 7'b1111000;
                4'h8: segments = 7'b0000000;
                4'h9: segments = 7'b0010000;
                4'hA: segments = 7'b0001000;
                4'hB: segments = 7'b0000011;
                4'hC: segments = 7'b1000110;
                4'hD: segments = 7'b0100001;
                4'hE: segments = 7'b0000110;
                default: segments = 7'b0001110;
            endcase
        end
    endfunction

    always @(posedge clk)
        if (rst) digit_sel <= 2'd0;
        else if (tick) digit_sel <= digit_sel + 2'd1;

    always @(digit_sel or value)
        case (digit_sel)
            2'd0: nibble = value[3:0];
            2'd1: nibble = value[7:4];
            2'd2: nibble = value[11:8];
            default: nibble = value[15:12];
        endcase

    assign an  = ~(4'b0001 << digit_sel);
    assign seg = segments(nibble);
endmodule

module kp_panel (clk, rst, rows, cols, an, seg);
    parameter SCAN_DIV = 16'd50000;
    input         clk, rst;
    input  [3:0]  rows;
    output [3:0]  cols;
    output [3:0]  an;
    output [6:0]  seg;

    reg    [15:0] div;
    reg           tick;
    wire          key_valid;
    wire   [3:0]  key_code;
    wire   [3:0]  d0, d1, d2, d3;
    wire          c0, c1, c2, c3;

    always @(posedge clk)
        if (rst) begin
            div  <= 16'd0;
            tick <= 1'b0;
        end else begin
            tick <= div == SCAN_DIV - 1;
            div  <= (div == SCAN_DIV - 1) ? 16'd0 : div + 16'd1;
        end

    kp_scanner   scan (clk, rst, tick, rows, cols, key_valid, key_code);
    kp_bcd_digit b0   (clk, rst, key_valid, d0, c0);
    kp_bcd_digit b1   (clk, rst, c0, d1, c1);
    kp_bcd_digit b2   (clk, rst, c1, d2, c2);
    kp_bcd_digit b3   (clk, rst, c2, d3, c3);
    kp_display   disp (clk, rst, tick, {d3, d2, d1, d0}, an, seg);
endmodule
