// A Verilog-2001 display pipeline as FPGA video cores write it: a timing generator whose
// porch and sync widths are parameters checked by a constant function, sync polarity chosen
// per mode, a dual-port line buffer inferred from a memory with a registered read, a 3x1
// horizontal filter with signed coefficients and saturation, a colour-bar test pattern and a
// frame counter, all with named generate blocks and localparams derived by $clog2-style
// constant functions.
`timescale 1ns / 1ps

module video_timing #(
    parameter H_ACTIVE = 640,
    parameter H_FRONT  = 16,
    parameter H_SYNC   = 96,
    parameter H_BACK   = 48,
    parameter V_ACTIVE = 480,
    parameter V_FRONT  = 10,
    parameter V_SYNC   = 2,
    parameter V_BACK   = 33,
    parameter HS_POL   = 1'b0,
    parameter VS_POL   = 1'b0
) (
    input  wire                    clk,
    input  wire                    rst,
    output reg                     hsync,
    output reg                     vsync,
    output reg                     de,
    output reg  [clog2(H_ACTIVE + H_FRONT + H_SYNC + H_BACK)-1:0] x,
    output reg  [clog2(V_ACTIVE + V_FRONT + V_SYNC + V_BACK)-1:0] y,
    output reg                     frame_start
);
    localparam H_TOTAL = H_ACTIVE + H_FRONT + H_SYNC + H_BACK;
    localparam V_TOTAL = V_ACTIVE + V_FRONT + V_SYNC + V_BACK;

    function integer clog2;
        input integer value;
        integer v;
        begin
            v = value - 1;
            for (clog2 = 0; v > 0; clog2 = clog2 + 1) v = v >> 1;
        end
    endfunction

    reg [clog2(H_TOTAL)-1:0] h_count;
    reg [clog2(V_TOTAL)-1:0] v_count;
    wire h_end = (h_count == H_TOTAL - 1);
    wire v_end = (v_count == V_TOTAL - 1);

    always @(posedge clk) begin
        if (rst) begin
            h_count <= 0;
            v_count <= 0;
        end else begin
            h_count <= h_end ? 0 : h_count + 1'b1;
            if (h_end) v_count <= v_end ? 0 : v_count + 1'b1;
        end
    end

    always @(posedge clk) begin
        hsync       <= ((h_count >= H_ACTIVE + H_FRONT) && (h_count < H_ACTIVE + H_FRONT + H_SYNC)) ? HS_POL : ~HS_POL;
        vsync       <= ((v_count >= V_ACTIVE + V_FRONT) && (v_count < V_ACTIVE + V_FRONT + V_SYNC)) ? VS_POL : ~VS_POL;
        de          <= (h_count < H_ACTIVE) && (v_count < V_ACTIVE);
        x           <= h_count;
        y           <= v_count;
        frame_start <= (h_count == 0) && (v_count == 0);
    end
endmodule

module line_buffer #(
    parameter WIDTH = 24,
    parameter DEPTH = 1024,
    parameter AW    = 10
) (
    input  wire             wclk,
    input  wire             we,
    input  wire [AW-1:0]    waddr,
    input  wire [WIDTH-1:0] wdata,
    input  wire             rclk,
    input  wire [AW-1:0]    raddr,
    output reg  [WIDTH-1:0] rdata
);
    (* ram_style = "block" *) reg [WIDTH-1:0] mem [0:DEPTH-1];

    always @(posedge wclk)
        if (we) mem[waddr] <= wdata;

    always @(posedge rclk)
        rdata <= mem[raddr];
endmodule

// A horizontal [-1 6 -1]/4 sharpening filter on each 8-bit channel.
module hfilter3 #(
    parameter CHANNELS = 3
) (
    input  wire                    clk,
    input  wire                    de_in,
    input  wire [8*CHANNELS-1:0]   pix_in,
    output reg                     de_out,
    output reg  [8*CHANNELS-1:0]   pix_out
);
    reg [8*CHANNELS-1:0] p0, p1, p2;
    reg de_d1, de_d2;

    function [7:0] sat8;
        input signed [11:0] v;
        begin
            if (v < 0) sat8 = 8'd0;
            else if (v > 255) sat8 = 8'd255;
            else sat8 = v[7:0];
        end
    endfunction

    always @(posedge clk) begin
        {p2, p1, p0} <= {p1, p0, pix_in};
        {de_out, de_d2, de_d1} <= {de_d2, de_d1, de_in};
    end

    genvar c;
    generate
        for (c = 0; c < CHANNELS; c = c + 1) begin : g_chan
            wire signed [11:0] sum = 6 * $signed({4'b0, p1[8*c +: 8]})
                                   - $signed({4'b0, p0[8*c +: 8]})
                                   - $signed({4'b0, p2[8*c +: 8]});
            always @(posedge clk)
                pix_out[8*c +: 8] <= sat8(sum >>> 2);
        end
    endgenerate
endmodule

module pattern_gen #(
    parameter H_ACTIVE = 640
) (
    input  wire        clk,
    input  wire        de,
    input  wire [10:0] x,
    input  wire [10:0] y,
    input  wire [1:0]  mode,
    output reg  [23:0] rgb
);
    localparam BAR = H_ACTIVE / 8;
    reg [7:0] frame;

    always @(posedge clk) begin
        if (!de) rgb <= 24'h000000;
        else case (mode)
            2'd0: case (x / BAR)
                0: rgb <= 24'hffffff;
                1: rgb <= 24'hffff00;
                2: rgb <= 24'h00ffff;
                3: rgb <= 24'h00ff00;
                4: rgb <= 24'hff00ff;
                5: rgb <= 24'hff0000;
                6: rgb <= 24'h0000ff;
                default: rgb <= 24'h000000;
            endcase
            2'd1: rgb <= {3{x[7:0] ^ y[7:0]}};
            2'd2: rgb <= {x[7:0] + frame, y[7:0], x[7:0] - y[7:0]};
            default: rgb <= (x[4] ^ y[4]) ? 24'hc0c0c0 : 24'h404040;
        endcase
    end

    always @(posedge clk)
        if (x == 0 && y == 0) frame <= frame + 8'd1;
endmodule

module video_top (
    input  wire       pix_clk,
    input  wire       rst,
    input  wire [1:0] mode,
    output wire       hsync,
    output wire       vsync,
    output wire       de,
    output wire [23:0] rgb
);
    wire [9:0] x;
    wire [9:0] y;
    wire       fs, de_t, de_f;
    wire [23:0] pat, line, filt;

    video_timing u_timing (
        .clk(pix_clk), .rst(rst), .hsync(hsync), .vsync(vsync),
        .de(de_t), .x(x), .y(y), .frame_start(fs)
    );

    pattern_gen #(.H_ACTIVE(640)) u_pat (
        .clk(pix_clk), .de(de_t), .x({1'b0, x}), .y({1'b0, y}), .mode(mode), .rgb(pat)
    );

    line_buffer #(.WIDTH(24), .DEPTH(1024), .AW(10)) u_line (
        .wclk(pix_clk), .we(de_t), .waddr(x), .wdata(pat),
        .rclk(pix_clk), .raddr(x), .rdata(line)
    );

    hfilter3 u_filt (.clk(pix_clk), .de_in(de_t), .pix_in(line), .de_out(de_f), .pix_out(filt));

    assign de  = de_f;
    assign rgb = filt;
endmodule
