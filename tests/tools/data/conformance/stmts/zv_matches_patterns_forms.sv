// Pattern matching in case, if and conditional expressions: wildcard .*, constants, variable
// bindings, nested tagged and structure patterns, and guards with &&&.
module zv_mpf_top;
  typedef union tagged {
    struct packed { logic [3:0] op; logic [3:0] arg; } Instr;
    logic [7:0] Data;
    void Nop;
  } word_t;
  word_t w;
  int r;
  initial begin
    w = tagged Instr '{4'h2, 4'h5};
    case (w) matches
      tagged Instr '{4'h1, .*}: r = 1;
      tagged Instr '{op: .o, arg: .a} &&& (a > 2): r = o + a;
      tagged Data .d: r = d;
      tagged Nop: r = 0;
      .*: r = -1;
    endcase
    if (w matches tagged Instr .ins &&& ins.op == 4'h2) r++;
    r = (w matches tagged Data .dd) ? 1 : 2;
    casez (w) matches
      tagged Data 8'b1???_????: r = 9;
      default: ;
    endcase
    $display("%0d", r);
  end
endmodule
