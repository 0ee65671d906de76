// Verilog-2001: names that later editions reserve are ordinary names here.
module kwx_cnt (clk, logic, bit);
    input clk;
    input logic;
    output [3:0] bit;
    reg [3:0] bit;
    always @(posedge clk)
        if (logic) bit <= bit + 4'd1;
endmodule
