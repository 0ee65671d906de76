// Tagged unions: tagged expressions, void members, case ... matches with pattern
// variables and wildcards, and if ... matches with a guard.
module zt_ag_tagged_unions;
  typedef union tagged {
    void        Invalid;
    int         Num;
    struct { logic [7:0] op; int arg; } Instr;
  } item_t;
  typedef union tagged packed {
    logic [7:0] Byte;
    logic [15:0] Half;
  } word_t;
  item_t it;
  word_t w;
  int total;
  initial begin
    it = tagged Invalid;
    it = tagged Num (5);
    it = tagged Instr '{op: 8'h01, arg: 3};
    w = tagged Half (16'hbeef);
    case (it) matches
      tagged Invalid: total = 0;
      tagged Num .n: total = n;
      tagged Instr '{op: 8'h01, arg: .a}: total = a + 1;
      tagged Instr .*: total = -1;
    endcase
    if (it matches tagged Num .k &&& k > 2) total = k * 2;
    if (w matches tagged Byte .b) total = b;
    else total = 16;
    total = (it matches tagged Num .m) ? m : 0;
  end
endmodule
