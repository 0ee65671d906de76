module m8_regs (clk, we, wa, wd, ra, rb, qa, qb);
  input clk, we;
  input  [2:0] wa, ra, rb;
  input  [`M8_WORD-1:0] wd;
  output [`M8_WORD-1:0] qa, qb;
  reg [`M8_WORD-1:0] mem [0:`M8_REGS-1];
  always @(posedge clk)
    if (we) mem[wa] <= wd;
  assign qa = mem[ra];
  assign qb = mem[rb];
endmodule
