// Hierarchical names: upward references by module name, $root paths, $unit:: names, names into
// generate blocks and instance arrays, and a function called through an instance.
int in_unit_count;
function automatic int in_unit_twice(int v); return 2 * v; endfunction
module in_hu_leaf;
  int val;
  function int get(); return val; endfunction
  initial val = in_hu_top.base + $unit::in_unit_count;
endmodule
module in_hu_top;
  int base = 1;
  in_hu_leaf l ();
  in_hu_leaf arr [2] ();
  for (genvar g = 0; g < 2; g++) begin : gb
    int cell_v = g;
  end
  initial begin
    $unit::in_unit_count = in_unit_twice(3);
    #1 $display("%0d %0d", l.get(), $root.in_hu_top.l.val);
    $display("%0d %0d", arr[1].val, gb[1].cell_v);
  end
endmodule
