// Tagged unions, packed and unpacked, with void members, built by tagged expressions and taken
// apart with case matches, if matches with &&& guards and nested tagged patterns.
module zv_tum_top;
  typedef union tagged { void Empty; int Num; struct { int x, y; } Pt; } item_t;
  typedef union tagged packed { void Off; logic [7:0] Val; } pk_t;
  item_t it;
  pk_t p;
  int sum;
  initial begin
    it = tagged Empty;
    it = tagged Num (4);
    it = tagged Pt '{x: 1, y: 2};
    p = tagged Val 8'h5a;
    case (it) matches
      tagged Empty: sum = 0;
      tagged Num .n &&& (n > 2): sum = n;
      tagged Pt '{x: .a, y: .b}: sum = a + b;
      default: sum = -1;
    endcase
    if (p matches tagged Val .v &&& v[0] == 1'b0) sum += v;
    if (it matches tagged Pt '{.q, 2}) sum++;
    $display("%0d", sum);
  end
endmodule
