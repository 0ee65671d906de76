// Variables of the same name in nested blocks, loops and forks shadowing outer ones, reached
// through block names from outside, and automatic copies taken per loop iteration.
module zv_bsl_top;
  int x = 1;
  int seen [3];
  initial begin : outer
    int x = 2;
    begin : inner
      int x = 3;
      seen[0] = x + outer.x + zv_bsl_top.x;
    end
    for (int x = 0; x < 2; x++) begin
      automatic int copy = x;
      fork
        seen[1] += copy;
      join_none
    end
    seen[2] = inner.x;
    #1 $display("%p %0d", seen, outer.inner.x);
  end
endmodule
