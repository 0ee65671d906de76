// Pattern matching on structures and unions in every statement form: casez and casex with
// matches, struct patterns by position and by member with wildcards, constants and
// variables, nested tagged patterns inside struct patterns, guards after patterns, and if
// statements matching with several &&& terms.
module q4_msp_top;
  typedef struct packed { logic [3:0] op; logic [3:0] arg; } ins_t;
  typedef union tagged { void nop; ins_t one; struct packed { logic [3:0] a, b; } two; } cmd_t;
  typedef struct { cmd_t c; int prio; } job_t;
  ins_t i;
  cmd_t c;
  job_t j;
  int n;
  logic x;
  initial begin
    casez (i) matches
      '{4'b1???, .a}: n = a;
      '{op: 4'b0001, arg: .*}: n = 1;
      '{.o, 4'd0} &&& o != 0: n = o;
      default: n = -1;
    endcase
    casex (i) matches
      '{4'b0x0x, 4'bxxxx}: n = 2;
    endcase
    case (j) matches
      '{tagged one '{.op, .*}, .p} &&& p > 1: n = op;
      '{c: tagged two '{a: .lo, b: 4'd3}, prio: 0}: n = lo;
      '{tagged nop, .*}: n = 0;
      default: ;
    endcase
    if (c matches tagged one '{.op, .arg} &&& op == 4'd2 &&& arg > 0) n = arg;
    else if (c matches tagged two .t) n = t.a;
  end
endmodule
