// Class members of packed struct and union types set and read through handles, and a method
// returning a member of such a type used in a select.
typedef struct packed {
  logic [3:0] op;
  logic [11:0] imm;
} r44_sp_insn_t;
typedef union packed {
  r44_sp_insn_t insn;
  logic [15:0] raw;
} r44_sp_word_t;
class r44_sp_cpu;
  r44_sp_word_t ir;
  r44_sp_insn_t hist [4];
  function r44_sp_insn_t decode();
    return ir.insn;
  endfunction
  function void retire();
    hist = {hist[1:3], ir.insn};
  endfunction
endclass
module r44_sp_top;
  r44_sp_cpu c = new();
  logic [3:0] op;
  logic b;
  initial begin
    c.ir.raw = 16'h3abc;
    op = c.decode().op;
    b = c.decode().imm[11];
    c.retire();
    c.hist[3].imm[0] = 1'b1;
  end
endmodule
