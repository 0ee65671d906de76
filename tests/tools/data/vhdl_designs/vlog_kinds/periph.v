// Verilog cells with parameters of several kinds.
module pwm_core #(
    parameter integer CNT_W = 8,
    parameter [7:0] DUTY_INIT = 8'h80,
    parameter real DIV = 2.5,
    parameter NAME = "pwm",
    parameter signed [3:0] OFFSET = -4'sd2,
    parameter INVERT = 1'b0
) (
    input  wire clk,
    input  wire [CNT_W-1:0] duty,
    output reg  pwm_o,
    output wire [CNT_W-1:0] cnt_o
);
    reg [CNT_W-1:0] cnt = 0;
    always @(posedge clk) begin
        cnt <= cnt + 1'b1;
        pwm_o <= (cnt < duty) ^ INVERT;
    end
    assign cnt_o = cnt;
endmodule

module irq_ctrl #(parameter N = 4, parameter [N-1:0] EDGE = {N{1'b1}}, parameter LEVEL_HI = 1) (
    input  wire clk,
    input  wire [N-1:0] src,
    output wire irq
);
    reg [N-1:0] q = 0;
    always @(posedge clk) q <= src;
    assign irq = |((EDGE & (src & ~q)) | (~EDGE & (LEVEL_HI ? src : ~src)));
endmodule
