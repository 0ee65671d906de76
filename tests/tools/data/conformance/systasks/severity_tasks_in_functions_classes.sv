// Severity tasks with and without messages in functions, class methods and generate blocks,
// $fatal with a finish number, and $info with formatted arguments.
module r44_st_top #(parameter int N = 2);
  function automatic int check(int v);
    if (v < 0) $error("negative %0d", v);
    else if (v > 100) $warning;
    return v;
  endfunction
  class r44_st_guard;
    task run(int v);
      if (v == 13) $fatal(0, "unlucky %0d at %t", v, $time);
      $info("ok %0d", v);
    endtask
  endclass
  if (N > 4) begin : g_big
    $warning("N = %0d is large", N);
  end
  initial begin
    r44_st_guard g = new();
    void'(check(-1));
    g.run(check(5));
  end
endmodule
