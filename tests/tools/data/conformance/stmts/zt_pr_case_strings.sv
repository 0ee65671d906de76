// case on strings, on enums with several items per branch, on expressions against
// non-constant items, and case (1'b1) selecting the first true item.
module zt_pr_case_strings;
  typedef enum {ADD, SUB, MUL, DIV} op_t;
  string cmd = "sub";
  op_t op;
  int a = 6, b = 3, r;
  initial begin
    case (cmd)
      "add": op = ADD;
      "sub", "minus": op = SUB;
      "mul": op = MUL;
      default: op = DIV;
    endcase
    case (op)
      ADD, SUB: r = op == ADD ? a + b : a - b;
      MUL: r = a * b;
      DIV: r = b ? a / b : 0;
    endcase
    case (r)
      a: r = 0;
      b, a + b: r = 1;
      default: ;
    endcase
    case (1'b1)
      a > b: r = 2;
      a == b: r = 3;
      default: r = 4;
    endcase
  end
endmodule
