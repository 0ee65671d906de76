// Assignment patterns in every context: as typed expressions in operands, as arguments and
// return values, in parameter and localparam values, as case items, in comparisons of
// unpacked arrays and in continuous assignments, with nested and keyed forms.
module ex_pattern_ctx;
  typedef struct { int a; int b; } p_t;
  typedef int a3_t [3];
  localparam p_t PV = '{a: 1, b: 2};
  localparam a3_t AV = '{3{5}};
  p_t s;
  a3_t x, y;
  int r;
  wire [7:0] w;
  assign w = '{8{1'b1}};
  function automatic p_t mk(p_t in); return '{in.b, in.a}; endfunction
  initial begin
    s = mk('{3, 4});
    s = mk(p_t'{default: 7});
    x = a3_t'{1, 2, 3};
    if (x == '{1, 2, 3}) r = 1;
    if (x != AV) r = 2;
    y = '{x[2], x[1], x[0]};
    r = PV.a + mk(PV).b;
    case (s) '{7, 7}: r = 3; default: r = 4; endcase
  end
endmodule
