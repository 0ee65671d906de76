// Hierarchical names through generate loops inside instance arrays, into a named block of a
// task, upward by module name, a defparam into an element of an instance array, and a task
// called through a path.
module in_hpath_leaf #(parameter int N = 1) ();
  logic [7:0] sig;
  for (genvar g = 0; g < 2; g++) begin : gg
    logic [3:0] x;
  end
  task t(); begin : tb int tv; tv = 1; end endtask
  initial sig = in_hpath_mid.mval;
endmodule
module in_hpath_mid;
  int mval = 4;
  in_hpath_leaf #(2) u ();
  in_hpath_leaf arr [2] ();
endmodule
module in_hpath_top;
  in_hpath_mid m ();
  defparam m.arr[0].N = 5;
  initial begin
    $display("%0d", $root.in_hpath_top.m.u.gg[1].x[2]);
    $display("%0d", m.arr[1].gg[0].x);
    $display("%0d", m.u.t.tb.tv);
    m.u.t();
    m.arr[1].sig[3] = 1'b1;
  end
endmodule
