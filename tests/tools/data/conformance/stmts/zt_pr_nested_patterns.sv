// Nested tagged patterns: tagged unions inside tagged unions and structs matched in one
// pattern, with wildcards and variables at several levels, in case and if statements.
module zt_pr_nested_patterns;
  typedef union tagged {
    int Reg;
    int Imm;
  } operand_t;
  typedef union tagged {
    struct { operand_t a; operand_t b; } Add;
    struct { operand_t target; } Jmp;
    void Nop;
  } instr_t;
  instr_t ins;
  int r;
  initial begin
    ins = tagged Add '{tagged Reg 1, tagged Imm 5};
    case (ins) matches
      tagged Add '{tagged Reg .ra, tagged Reg .rb}: r = ra + rb;
      tagged Add '{tagged Reg .ra, tagged Imm .im}: r = ra * im;
      tagged Add '{.*, .*}: r = -1;
      tagged Jmp '{tagged Imm .t}: r = t;
      tagged Jmp .*: r = 0;
      tagged Nop: r = 0;
    endcase
    if (ins matches tagged Add '{a: tagged Reg .x, b: .*} &&& x != 0) r = x;
    ins = tagged Jmp '{target: tagged Reg 3};
    if (ins matches tagged Jmp '{tagged Reg .t}) r = t;
  end
endmodule
