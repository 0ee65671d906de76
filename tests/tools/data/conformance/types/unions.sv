module ty_unions;
  typedef union packed { logic [31:0] word; logic [3:0][7:0] bytes; } word_u;
  typedef union { int i; shortreal f; } iu_t;
  typedef union tagged { void Invalid; int Valid; } maybe_t;
  typedef union tagged {
    struct { bit [4:0] reg1, reg2, regd; } Add;
    union tagged { bit [9:0] JmpU; struct { bit [1:0] cc; bit [9:0] addr; } JmpC; } Jmp;
  } instr_t;
  word_u w;
  iu_t u;
  maybe_t m;
  instr_t ins;
  int k;
  initial begin
    w.word = 32'h01020304;
    w.bytes[0] = 8'hff;
    u.i = 5;
    m = tagged Valid 42;
    m = tagged Invalid;
    ins = tagged Add '{1, 2, 3};
    ins = tagged Jmp (tagged JmpU 10'd5);
    if (m matches tagged Valid .n) k = n;
    case (m) matches
      tagged Invalid: k = 0;
      tagged Valid .v: k = v;
    endcase
  end
endmodule
