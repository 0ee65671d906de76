// Attributes on operators and calls: after a binary operator, after a unary operator, after
// the question mark of a conditional, on a call before its arguments, on a prefix
// increment, and in constant expressions of declarations.
module q4_oat_top;
  logic [3:0] a, b, c, y, z;
  logic s;
  int i;
  function automatic logic [3:0] inv(logic [3:0] v);
    return ~v;
  endfunction
  localparam int P = 2 * (* const_mul *) 3;
  assign y = a + (* add_kind = "ripple" *) b;
  assign s = & (* tree *) a;
  assign c = s ? (* mux *) a : b;
  always_comb begin
    i = a * (* fast, width = 4 *) b - (* plain *) c;
    z = inv (* inline *) (a);
    i = ~ (* neg *) i;
    ++ (* first *) i;
    i = (a == (* cmp *) b) ? 1 : 0;
  end
endmodule
