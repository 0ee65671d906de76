// Static constraints switched for every object at once, rand_mode on single elements of a
// random array and on a member of a random object held by handle, and the modes read back.
module c46_modes;
  class inner;
    rand bit [7:0] v;
    constraint c_v { v > 10; }
  endclass
  class outer;
    rand inner in;
    rand bit [3:0] arr[4];
    static constraint c_small { foreach (arr[i]) arr[i] < 8; }
    function new();
      in = new();
    endfunction
  endclass

  outer a = new(), b = new();
  initial begin
    a.c_small.constraint_mode(0);
    if (b.c_small.constraint_mode() != 0) $error("static constraint mode is shared");
    a.arr[2].rand_mode(0);
    a.in.v.rand_mode(0);
    a.in.c_v.constraint_mode(0);
    void'(a.randomize());
    $display("%0d %0d %p", a.arr[2].rand_mode(), a.in.v.rand_mode(), a.arr);
  end
endmodule
