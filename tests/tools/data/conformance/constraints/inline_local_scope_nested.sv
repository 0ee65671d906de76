// Inline constraints naming the caller's variables through local::, the object's members
// through this and plain names, an object randomised inside a class method with an inline
// block, and nested objects randomised through a handle chain.
module cr_inline_local;
  class inner; rand int v; endclass
  class outer;
    rand int v;
    rand inner in;
    function new(); in = new; endfunction
    function bit shuffle(int v);
      return randomize() with { this.v == local::v + 1; in.v < local::v; };
    endfunction
  endclass
  outer o;
  int v = 10;
  bit ok;
  initial begin
    o = new;
    ok = o.randomize() with { v > local::v; in.v == local::v; };
    ok = o.shuffle(4);
    ok = o.in.randomize() with { v inside {[local::v:local::v + 3]}; };
  end
endmodule
