// System functions in constraints: $countones on a random vector, a reduction over a comparison, a weight range bounded by $urandom_range, and std::randomize with dist.
module ze_cons_sysfuncs;
  class c_c;
    rand bit [7:0] x;
    rand bit [3:0] arr [4];
    constraint k {
      $countones(x) == 2;
      arr.sum() with (int'(item > 3)) == 2;
      x dist { [0:$urandom_range(10)] :/ 1, [11:255] := 1 };
    }
  endclass
  c_c o = new;
  int y;
  initial begin
    assert (o.randomize()) else $error("no solution");
    void'(std::randomize(y) with { y dist { 0 := 1, [1:9] :/ 2 }; });
  end
endmodule
