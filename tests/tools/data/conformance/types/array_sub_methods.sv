// Reduction and locator methods called on one row of a two-dimensional array.
module asm_top;
  int m [2][4] = '{'{1, 2, 3, 2}, '{4, 4, 5, 6}};
  int q [$];
  int s;
  initial begin
    s = m[0].and() + m[1].or() + m[0].xor();
    q = m[1].unique();
    s += m[1].sum() with (item * 2);
    $display("%0d %p", s, q);
  end
endmodule
