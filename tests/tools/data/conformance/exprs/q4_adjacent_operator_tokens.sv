// Operators whose tokens stand next to each other: a binary operator followed by a unary
// one of the same characters (& &, | |, ^ ^, - -, + +), reductions beside reductions,
// negated powers, chained conditionals in both branches, and mixed case and wildcard
// equalities with unary operands; each must print into tokens that read back the same.
module q4_aot_top;
  logic [3:0] a, b;
  logic x, y, z;
  int i, j;
  always_comb begin
    i = j;
    x = a & &b;
    x = a | |b;
    x = a ^ ^b;
    x = a ~^ ~^b;
    x = a && &b;
    x = a || |b;
    x = &a & &b;
    x = ~&a | ~|b;
    i = i - -j;
    i = i + +j;
    i = -i ** 2;
    i = (-i) ** j ** 2;
    i = i * -j / +j % -2;
    x = x ? y ? z : x : z ? y : x;
    x = a === ~b || a !== -b;
    x = a ==? ~b && a !=? -b;
    i = i << -j >>> +j;
    i = i < -j ? -i : +i;
  end
endmodule
