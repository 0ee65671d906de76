// A DVI-style transmitter in Verilog-2001: the 8b/10b transition-minimising TMDS encoder with
// its running disparity counter, control-period and guard-band symbols, a video timing
// generator with parameterised porches, a test pattern of colour bars and a moving box, and
// a 10:1 serialiser model built from a shift register loaded on a slow-clock strobe. Counting
// ones is a function; the disparity arithmetic is signed.
module tmds_encoder (clk, rst, de, ctrl, data, q_out);
    input clk, rst, de;
    input [1:0] ctrl;
    input [7:0] data;
    output reg [9:0] q_out;

    function [3:0] ones8;
        input [7:0] v;
        integer i;
        begin
            ones8 = 4'd0;
            for (i = 0; i < 8; i = i + 1) ones8 = ones8 + v[i];
        end
    endfunction

    wire [3:0] n1_d = ones8(data);
    wire use_xnor = (n1_d > 4'd4) || (n1_d == 4'd4 && !data[0]);
    reg [8:0] q_m;
    integer k;
    always @* begin
        q_m[0] = data[0];
        for (k = 1; k < 8; k = k + 1)
            q_m[k] = use_xnor ? ~(q_m[k-1] ^ data[k]) : (q_m[k-1] ^ data[k]);
        q_m[8] = ~use_xnor;
    end

    wire [3:0] n1_q = ones8(q_m[7:0]);
    wire [3:0] n0_q = 4'd8 - n1_q;
    reg signed [4:0] disparity;
    wire signed [4:0] diff = $signed({1'b0, n1_q}) - $signed({1'b0, n0_q});

    always @(posedge clk)
        if (rst) begin
            q_out <= 10'd0;
            disparity <= 5'sd0;
        end else if (!de) begin
            case (ctrl)
                2'b00: q_out <= 10'b1101010100;
                2'b01: q_out <= 10'b0010101011;
                2'b10: q_out <= 10'b0101010100;
                default: q_out <= 10'b1010101011;
            endcase
            disparity <= 5'sd0;
        end else if (disparity == 0 || n1_q == n0_q) begin
            q_out <= {~q_m[8], q_m[8], q_m[8] ? q_m[7:0] : ~q_m[7:0]};
            disparity <= q_m[8] ? disparity + diff : disparity - diff;
        end else if ((disparity > 0 && n1_q > n0_q) || (disparity < 0 && n0_q > n1_q)) begin
            q_out <= {1'b1, q_m[8], ~q_m[7:0]};
            disparity <= disparity + $signed({3'b0, q_m[8], 1'b0}) - diff;
        end else begin
            q_out <= {1'b0, q_m[8], q_m[7:0]};
            disparity <= disparity - $signed({3'b0, ~q_m[8], 1'b0}) + diff;
        end
endmodule

module tmds_video_timing (clk, rst, hsync, vsync, de, x, y, frame);
    parameter H_ACTIVE = 640, H_FP = 16, H_SYNC = 96, H_BP = 48;
    parameter V_ACTIVE = 480, V_FP = 10, V_SYNC = 2, V_BP = 33;
    parameter H_POL = 1'b0, V_POL = 1'b0;
    localparam H_TOTAL = H_ACTIVE + H_FP + H_SYNC + H_BP;
    localparam V_TOTAL = V_ACTIVE + V_FP + V_SYNC + V_BP;
    input clk, rst;
    output reg hsync, vsync, de;
    output reg [11:0] x, y;
    output reg frame;

    always @(posedge clk)
        if (rst) begin
            x <= 12'd0;
            y <= 12'd0;
            hsync <= ~H_POL;
            vsync <= ~V_POL;
            de <= 1'b0;
            frame <= 1'b0;
        end else begin
            frame <= 1'b0;
            if (x == H_TOTAL - 1) begin
                x <= 12'd0;
                if (y == V_TOTAL - 1) begin
                    y <= 12'd0;
                    frame <= 1'b1;
                end else
                    y <= y + 12'd1;
            end else
                x <= x + 12'd1;
            hsync <= (x >= H_ACTIVE + H_FP - 1 && x < H_ACTIVE + H_FP + H_SYNC - 1) ? H_POL : ~H_POL;
            vsync <= (y >= V_ACTIVE + V_FP && y < V_ACTIVE + V_FP + V_SYNC) ? V_POL : ~V_POL;
            de <= (x < H_ACTIVE - 1 || x == H_TOTAL - 1) && (y < V_ACTIVE || (y == V_TOTAL - 1 && x == H_TOTAL - 1));
        end
endmodule

module test_pattern (clk, x, y, frame, r, g, b);
    parameter W = 640, H = 480, BOX = 32;
    input clk;
    input [11:0] x, y;
    input frame;
    output reg [7:0] r, g, b;

    reg [11:0] bx, by;
    reg dx, dy;
    wire [2:0] bar = x / (W / 8);
    wire in_box = x >= bx && x < bx + BOX && y >= by && y < by + BOX;

    initial begin
        bx = 12'd100;
        by = 12'd50;
        dx = 1'b0;
        dy = 1'b0;
    end

    always @(posedge clk) begin
        if (frame) begin
            bx <= dx ? bx - 12'd2 : bx + 12'd2;
            by <= dy ? by - 12'd1 : by + 12'd1;
            if (bx >= W - BOX - 2) dx <= 1'b1; else if (bx <= 12'd2) dx <= 1'b0;
            if (by >= H - BOX - 1) dy <= 1'b1; else if (by <= 12'd1) dy <= 1'b0;
        end
        if (in_box) {r, g, b} <= 24'hffffff;
        else begin
            r <= {8{bar[2]}};
            g <= {8{bar[1]}};
            b <= {8{bar[0]}};
        end
    end
endmodule

module serializer_10to1 (clk_x5, rst, load_tick, word, out_p, out_n);
    input clk_x5, rst, load_tick;
    input [9:0] word;
    output out_p, out_n;

    // Double data rate on the fast clock: two bits per cycle, modelled with both edges.
    reg [9:0] shift;
    reg bit_rise, bit_fall;
    always @(posedge clk_x5)
        if (rst) shift <= 10'd0;
        else if (load_tick) shift <= word;
        else shift <= {2'b00, shift[9:2]};
    always @(posedge clk_x5) bit_rise <= shift[0];
    always @(negedge clk_x5) bit_fall <= shift[1];
    assign out_p = clk_x5 ? bit_rise : bit_fall;
    assign out_n = ~out_p;
endmodule

module dvi_tx (clk_pix, clk_x5, rst, tmds_p, tmds_n, clk_p, clk_n);
    input clk_pix, clk_x5, rst;
    output [2:0] tmds_p, tmds_n;
    output clk_p, clk_n;

    wire hs, vs, de, frame;
    wire [11:0] x, y;
    wire [7:0] r, g, b;
    wire [9:0] sym [0:2];
    reg [2:0] tick_div;
    reg load_tick;

    tmds_video_timing #(.H_ACTIVE(640), .V_ACTIVE(480)) timing (
        .clk(clk_pix), .rst(rst), .hsync(hs), .vsync(vs), .de(de), .x(x), .y(y), .frame(frame));
    test_pattern #(640, 480, 40) pattern (.clk(clk_pix), .x(x), .y(y), .frame(frame), .r(r), .g(g), .b(b));

    tmds_encoder enc_b (.clk(clk_pix), .rst(rst), .de(de), .ctrl({vs, hs}), .data(b), .q_out(sym[0]));
    tmds_encoder enc_g (.clk(clk_pix), .rst(rst), .de(de), .ctrl(2'b00), .data(g), .q_out(sym[1]));
    tmds_encoder enc_r (.clk(clk_pix), .rst(rst), .de(de), .ctrl(2'b00), .data(r), .q_out(sym[2]));

    always @(posedge clk_x5)
        if (rst) begin
            tick_div <= 3'd0;
            load_tick <= 1'b0;
        end else begin
            tick_div <= tick_div == 3'd4 ? 3'd0 : tick_div + 3'd1;
            load_tick <= tick_div == 3'd4;
        end

    genvar c;
    generate
        for (c = 0; c < 3; c = c + 1) begin : lane
            serializer_10to1 ser (.clk_x5(clk_x5), .rst(rst), .load_tick(load_tick), .word(sym[c]),
                                  .out_p(tmds_p[c]), .out_n(tmds_n[c]));
        end
    endgenerate
    serializer_10to1 ser_clk (.clk_x5(clk_x5), .rst(rst), .load_tick(load_tick), .word(10'b0000011111),
                              .out_p(clk_p), .out_n(clk_n));
endmodule
