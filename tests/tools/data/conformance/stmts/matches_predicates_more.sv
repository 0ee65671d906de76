// Conditional predicates chaining several 'matches' with '&&&', structure patterns with
// member names and nested tagged patterns, and a conditional operator whose condition
// matches and whose first branch is a tagged expression.
module mpm_top;
  typedef union tagged {
    void Idle;
    int Num;
    struct { int a; int b; } Pair;
  } val_t;
  val_t x, y, z;
  int r;
  initial begin
    x = tagged Num 5;
    y = tagged Pair '{a: 1, b: 2};
    if (x matches tagged Num .n &&& n > 2 &&& y matches tagged Pair '{a: .p, b: .q})
      r = n + p + q;
    if (y matches tagged Pair '{a: 1, b: .w}) r += w;
    case (y) matches
      tagged Pair '{a: .u, b: 2} : r += u;
      tagged Num .v &&& (v < 0) : r -= v;
      default : ;
    endcase
    z = (x matches tagged Num .k) ? tagged Num (k + 1) : tagged Idle;
    $display("%0d", r);
  end
endmodule
