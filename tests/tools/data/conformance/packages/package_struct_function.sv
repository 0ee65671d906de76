package pk9_pkg;
  typedef struct packed { logic [3:0] op; logic [11:0] imm; } instr_t;
  function automatic logic [3:0] opcode(instr_t i); return i.op; endfunction
endpackage
module pk9_alu import pk9_pkg::*; (input instr_t ins, output logic [15:0] res);
  always_comb begin
    unique case (opcode(ins))
      4'h0: res = {4'h0, ins.imm};
      4'h1: res = 16'(ins.imm) << 2;
      default: res = '0;
    endcase
  end
endmodule
module pk9_top;
  pk9_pkg::instr_t i;
  logic [15:0] r;
  pk9_alu u (.ins(i), .res(r));
  initial i = '{op: 4'h1, imm: 12'hfff};
endmodule
