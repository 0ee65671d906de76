module m8_rom (addr, insn);
  input  [`M8_ADDR-1:0]   addr;
  output [`M8_INSN_W-1:0] insn;
  reg [`M8_INSN_W-1:0] insn;
  always @(addr)
    case (addr)
      0: insn = {`M8_OP_LD, 3'd1, 5'd16};
      1: insn = {`M8_OP_ADD, 3'd1, 5'd1};
      2: insn = {`M8_OP_ST, 3'd1, 5'd17};
      3: insn = {`M8_OP_JZ, 3'd0, 5'd0};
      default: insn = {`M8_INSN_W{1'b0}};
    endcase
endmodule
