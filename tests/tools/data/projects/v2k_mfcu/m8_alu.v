module m8_alu (op, a, b, y, zero);
  input  [`M8_OP_W-1:0] op;
  input  [`M8_WORD-1:0] a, b;
  output [`M8_WORD-1:0] y;
  output zero;
  reg [`M8_WORD-1:0] y;
  always @(op or a or b)
    case (op)
      `M8_OP_ADD: y = a + b;
      `M8_OP_SUB: y = a - b;
      `M8_OP_AND: y = a & b;
      `M8_OP_OR:  y = a | b;
      `M8_OP_SHL: y = a << b[2:0];
      default:    y = b;
    endcase
  assign zero = ~|y;
endmodule
