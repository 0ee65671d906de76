// Exported tasks and functions: a task that consumes time, a function with output and
// inout arguments, a C name given to an export, and an import that calls back into them.
module k45_dpi_exports (input logic clk);
  int unsigned ticks;
  export "DPI-C" task k45_wait_ticks;
  export "DPI-C" k45_c_peek = function k45_peek;
  export "DPI-C" function k45_swap;
  import "DPI-C" context task k45_c_main(input int iterations);

  task k45_wait_ticks(input int n);
    repeat (n) @(posedge clk);
    ticks += n;
  endtask

  function int k45_peek(input int idx, output bit valid);
    valid = idx >= 0;
    return valid ? idx * 2 : -1;
  endfunction

  function void k45_swap(inout int a, inout int b);
    int t = a;
    a = b;
    b = t;
  endfunction

  initial k45_c_main(4);
endmodule
