// mode: v95
module ol_v95_counter (clk, rst, en, count, carry);
  input clk;
  input rst, en;
  output [3:0] count;
  output carry;
  reg [3:0] count;
  reg carry;
  always @(posedge clk or posedge rst)
    if (rst) begin
      count <= 0;
      carry <= 0;
    end else if (en) begin
      {carry, count} <= count + 1;
    end
endmodule
module ol_v95_counter_tb;
  reg clk, rst, en;
  wire [3:0] count;
  wire carry;
  integer i;
  ol_v95_counter dut (clk, rst, en, count, carry);
  initial begin
    clk = 0; rst = 1; en = 1;
    #1 rst = 0;
    for (i = 0; i < 16; i = i + 1) begin
      #1 clk = 1;
      #1 clk = 0;
    end
    if (count !== 0 || carry !== 1) $display("FAILED counter wrapped %d %b", count, carry);
    else $display("PASSED");
  end
endmodule
