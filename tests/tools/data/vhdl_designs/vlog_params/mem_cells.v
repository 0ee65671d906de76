module bram_init #(
    parameter INIT_FILE = "",
    parameter MODE = "WRITE_FIRST",
    parameter [7:0] FILL = 8'hA5,
    parameter integer AW = 6,
    parameter [31:0] MAGIC = 32'h0
) (
    input clk,
    input we,
    input [AW-1:0] addr,
    input [7:0] din,
    output reg [7:0] dout
);
    reg [7:0] mem [0:(1<<AW)-1];
    integer i;
    initial begin
        for (i = 0; i < (1 << AW); i = i + 1) mem[i] = FILL;
        if (INIT_FILE != "") $readmemh(INIT_FILE, mem);
    end
    always @(posedge clk) begin
        if (we) mem[addr] <= din;
        if (MODE == "WRITE_FIRST" && we) dout <= din;
        else dout <= mem[addr] ^ MAGIC[7:0];
    end
endmodule

module tag_reg #(parameter [15:0] TAG = 16'hFFFF, parameter NAME = "tag") (
    input clk,
    output reg [15:0] q
);
    always @(posedge clk) q <= TAG;
endmodule
