// randomize with inline constraints, with a local:: reference, a null argument list and a named variable list.
module cn_randomize_with;
  class r_c;
    rand int x, y;
    int lim;
  endclass
  r_c o;
  int lim = 7;
  int z;
  initial begin
    o = new;
    void'(o.randomize() with { x < local::lim; y > x; });
    void'(o.randomize(x));
    void'(o.randomize(null));
    void'(std::randomize(z) with { z inside {[1:3]}; });
    void'(o.randomize with { x == 0; });
    if (!o.randomize(y) with { y != lim; }) z = 0;
  end
endmodule
