// std::randomize of module variables, with an inline with block, with no arguments as a
// check of the with block alone, and randomize(null) / randomize with a variable list on an
// object.
module cr_std_randomize;
  int a, b;
  bit [3:0] n;
  class c;
    rand int x;
    int y;
    constraint k { x > 0; }
  endclass
  c o;
  int ok;
  initial begin
    ok = std::randomize(a, b) with { a < b; b < 100; a > -5; };
    ok = std::randomize(n);
    ok = std::randomize() with { a > 0; };
    o = new;
    ok = o.randomize(null);
    ok = o.randomize(x, y) with { y == x + 1; };
    ok = o.randomize(y);
  end
endmodule
