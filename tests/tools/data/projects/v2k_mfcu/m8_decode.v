module m8_decode (insn, op, rd, addr, is_mem, is_jump, writes);
  input  [`M8_INSN_W-1:0] insn;
  output [`M8_OP_W-1:0]   op;
  output [2:0]            rd;
  output [`M8_ADDR-1:0]   addr;
  output is_mem, is_jump, writes;
  assign {op, rd, addr} = insn;
  assign is_mem  = op == `M8_OP_LD || op == `M8_OP_ST;
  assign is_jump = op == `M8_OP_JZ;
  assign writes  = op != `M8_OP_ST && op != `M8_OP_JZ;
endmodule
