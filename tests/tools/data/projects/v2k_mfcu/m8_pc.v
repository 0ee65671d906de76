module m8_pc (clk, rst, jump, target, pc);
  input clk, rst, jump;
  input  [`M8_ADDR-1:0] target;
  output [`M8_ADDR-1:0] pc;
  reg [`M8_ADDR-1:0] pc;
  always @(posedge clk)
    if (rst) pc <= {`M8_ADDR{1'b0}};
    else if (jump) pc <= target;
    else pc <= pc + 1'b1;
endmodule
