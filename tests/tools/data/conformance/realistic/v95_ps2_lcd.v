// mode: v95
// Verilog-1995 peripheral code of the hobby-board era: a PS/2 keyboard receiver with a
// filtered clock and an odd-parity check, a scan-code to ASCII table in a function with a
// case over 8-bit codes, an HD44780-style character LCD driver stepping through its
// initialisation with a wait counter, a task that formats a nibble, parameters overridden
// by defparam and by position, event-or sensitivity lists, and integer loop variables.
module ps2_rx (clk, reset, ps2_clk, ps2_data, code, code_valid, parity_err);
    input        clk, reset, ps2_clk, ps2_data;
    output [7:0] code;
    output       code_valid, parity_err;

    parameter FILTER = 4;

    reg  [7:0]        code;
    reg               code_valid, parity_err;
    reg  [FILTER-1:0] clk_hist;
    reg               clk_filt, clk_prev;
    reg  [10:0]       shift;
    reg  [3:0]        count;
    wire              falling = clk_prev & ~clk_filt;

    always @(posedge clk)
        if (reset) begin
            clk_hist <= {FILTER{1'b1}};
            clk_filt <= 1'b1;
            clk_prev <= 1'b1;
        end else begin
            clk_hist <= {clk_hist[FILTER-2:0], ps2_clk};
            if (&clk_hist) clk_filt <= 1'b1;
            else if (~|clk_hist) clk_filt <= 1'b0;
            clk_prev <= clk_filt;
        end

    always @(posedge clk)
        if (reset) begin
            count <= 4'd0;
            code_valid <= 1'b0;
            parity_err <= 1'b0;
        end else begin
            code_valid <= 1'b0;
            if (falling) begin
                shift <= {ps2_data, shift[10:1]};
                if (count == 4'd10) begin
                    count <= 4'd0;
                    // start bit 0, data, odd parity, stop bit 1
                    if (!shift[1] && ps2_data) begin
                        code <= shift[9:2];
                        code_valid <= 1'b1;
                        parity_err <= ~^shift[10:2];
                    end
                end else
                    count <= count + 4'd1;
            end
        end
endmodule

module ps2_ascii (clk, code, code_valid, shift_key, ascii, ascii_valid);
    input        clk, code_valid, shift_key;
    input  [7:0] code;
    output [7:0] ascii;
    output       ascii_valid;
    reg    [7:0] ascii;
    reg          ascii_valid, release_seen;

    function [7:0] to_ascii;
        input [7:0] sc;
        input       upper;
        reg   [7:0] base;
        begin
            case (sc)
                8'h1C: base = "a"; 8'h32: base = "b"; 8'h21: base = "c"; 8'h23: base = "d";
                8'h24: base = "e"; 8'h2B: base = "f"; 8'h34: base = "g"; 8'h33: base = "h";
                8'h43: base = "i"; 8'h3B: base = "j"; 8'h42: base = "k"; 8'h4B: base = "l";
                8'h3A: base = "m"; 8'h31: base = "n"; 8'h44: base = "o"; 8'h4D: base = "p";
                8'h15: base = "q"; 8'h2D: base = "r"; 8'h1B: base = "s"; 8'h2C: base = "t";
                8'h3C: base = "u"; 8'h2A: base = "v"; 8'h1D: base = "w"; 8'h22: base = "x";
                8'h35: base = "y"; 8'h1A: base = "z";
                8'h45: base = "0"; 8'h16: base = "1"; 8'h1E: base = "2"; 8'h26: base = "3";
                8'h25: base = "4"; 8'h2E: base = "5"; 8'h36: base = "6"; 8'h3D: base = "7";
                8'h3E: base = "8"; 8'h46: base = "9";
                8'h29: base = " "; 8'h5A: base = 8'h0D; 8'h66: base = 8'h08;
                default: base = 8'h00;
            endcase
            if (upper && base >= "a" && base <= "z") to_ascii = base - 8'h20;
            else to_ascii = base;
        end
    endfunction

    always @(posedge clk) begin
        ascii_valid <= 1'b0;
        if (code_valid) begin
            if (code == 8'hF0) release_seen <= 1'b1;
            else if (release_seen) release_seen <= 1'b0;
            else begin
                ascii <= to_ascii(code, shift_key);
                ascii_valid <= to_ascii(code, shift_key) != 8'h00;
            end
        end
    end
endmodule

module lcd_driver (clk, reset, char_in, char_valid, busy, lcd_rs, lcd_rw, lcd_e, lcd_db);
    input        clk, reset, char_valid;
    input  [7:0] char_in;
    output       busy, lcd_rs, lcd_rw, lcd_e;
    output [3:0] lcd_db;

    parameter CLK_KHZ = 50000;
    parameter WAIT_POWERUP_US = 15000;
    parameter WAIT_CMD_US = 40;

    reg        lcd_rs, lcd_e;
    reg  [3:0] lcd_db;
    reg  [3:0] step;
    reg  [23:0] wait_cnt;
    reg  [7:0] byte_q;
    reg        low_nibble;
    reg        busy;
    integer    i;

    assign lcd_rw = 1'b0;

    task send_nibble;
        input [3:0] n;
        input       rs;
        begin
            lcd_db = n;
            lcd_rs = rs;
            lcd_e = 1'b1;
        end
    endtask

    function [23:0] us_to_cycles;
        input [15:0] us;
        begin
            us_to_cycles = us * (CLK_KHZ / 1000);
        end
    endfunction

    always @(posedge clk)
        if (reset) begin
            step <= 4'd0;
            wait_cnt <= us_to_cycles(WAIT_POWERUP_US);
            busy <= 1'b1;
            lcd_e <= 1'b0;
            low_nibble <= 1'b0;
        end else if (wait_cnt != 24'd0) begin
            wait_cnt <= wait_cnt - 24'd1;
            if (wait_cnt == 24'd8) lcd_e <= 1'b0;
        end else
            case (step)
                4'd0, 4'd1, 4'd2: begin
                    send_nibble(4'h3, 1'b0);
                    wait_cnt <= us_to_cycles(step == 4'd0 ? 4100 : 100);
                    step <= step + 4'd1;
                end
                4'd3: begin
                    send_nibble(4'h2, 1'b0);
                    wait_cnt <= us_to_cycles(WAIT_CMD_US);
                    step <= 4'd4;
                    byte_q <= 8'h28;
                end
                4'd4, 4'd5, 4'd6, 4'd7: begin
                    send_nibble(low_nibble ? byte_q[3:0] : byte_q[7:4], 1'b0);
                    wait_cnt <= us_to_cycles(WAIT_CMD_US);
                    low_nibble <= ~low_nibble;
                    if (low_nibble) begin
                        step <= step + 4'd1;
                        case (step)
                            4'd4: byte_q <= 8'h0C;
                            4'd5: byte_q <= 8'h01;
                            default: byte_q <= 8'h06;
                        endcase
                    end
                end
                4'd8: begin
                    busy <= 1'b0;
                    if (char_valid) begin
                        byte_q <= char_in;
                        busy <= 1'b1;
                        step <= 4'd9;
                    end
                end
                default: begin
                    send_nibble(low_nibble ? byte_q[3:0] : byte_q[7:4], 1'b1);
                    wait_cnt <= us_to_cycles(WAIT_CMD_US);
                    low_nibble <= ~low_nibble;
                    if (low_nibble) step <= 4'd8;
                end
            endcase
endmodule

module kbd_lcd_top (clk, reset, ps2_clk, ps2_data, lcd_rs, lcd_rw, lcd_e, lcd_db, leds);
    input        clk, reset, ps2_clk, ps2_data;
    output       lcd_rs, lcd_rw, lcd_e;
    output [3:0] lcd_db;
    output [7:0] leds;
    wire   [7:0] code, ascii;
    wire         code_valid, parity_err, ascii_valid, lcd_busy;
    reg          shift_down;
    reg    [7:0] leds;

    ps2_rx rx (clk, reset, ps2_clk, ps2_data, code, code_valid, parity_err);
    ps2_ascii conv (.clk(clk), .code(code), .code_valid(code_valid & ~parity_err), .shift_key(shift_down),
                    .ascii(ascii), .ascii_valid(ascii_valid));
    lcd_driver lcd (clk, reset, ascii, ascii_valid & ~lcd_busy, lcd_busy, lcd_rs, lcd_rw, lcd_e, lcd_db);
    defparam lcd.CLK_KHZ = 25000, rx.FILTER = 8;

    always @(posedge clk or posedge reset)
        if (reset) shift_down <= 1'b0;
        else if (code_valid && (code == 8'h12 || code == 8'h59)) shift_down <= 1'b1;

    always @(ascii or ascii_valid or parity_err)
        leds = ascii_valid ? ascii : {parity_err, 7'b0};
endmodule
