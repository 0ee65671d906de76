// type() and var type(): declarations typed after expressions and other declarations,
// type parameters with defaults used in casts and in declarations, type comparisons in
// generate conditions, and a cast to a type operator.
module zr_to_cell #(parameter type T = logic [7:0], parameter type U = int) (input T a, output U y);
  var type(a) hold;
  localparam int W = $bits(T);
  always_comb begin
    hold = T'(a + 1);
    y = U'(hold) + U'(W);
  end
  if (type(T) == type(logic [7:0])) begin : dflt
    localparam bit IS_DEFAULT = 1;
  end
endmodule

module zr_to_top;
  logic [3:0] n;
  shortint s;
  type(n) n2;
  var type(n + s) wide;
  int res1, res2;
  zr_to_cell u1 (.a(8'h5), .y(res1));
  zr_to_cell #(.T(type(n)), .U(int)) u2 (.a(n), .y(res2));
  initial begin
    n2 = type(n2)'(n + 1);
    wide = type(wide)'(s) + n;
    s = type(s)'(wide);
    $display("%0d %0d %0d %0d", n2, wide, res1, res2);
  end
endmodule
