module dp_dpi;
  import "DPI-C" function int c_add(input int a, input int b);
  import "DPI-C" pure function real c_sqrt(input real x);
  import "DPI-C" context function void c_log(input string msg);
  import "DPI-C" context task c_wait(input int cycles);
  import "DPI-C" c_name = function int sv_alias(int x);
  import "DPI-C" function void c_fill(output bit [7:0] buf_out [4], input int n);
  import "DPI-C" function chandle c_new();
  import "DPI" function int old_style(int v);
  export "DPI-C" function sv_callback;
  export "DPI-C" c_task_name = task sv_task;
  function int sv_callback(int v);
    return v + 1;
  endfunction
  task sv_task();
    #1;
  endtask
  int r;
  real f;
  bit [7:0] arr [4];
  chandle h;
  initial begin
    r = c_add(1, 2);
    f = c_sqrt(2.0);
    c_log("hi");
    c_wait(3);
    r = sv_alias(4);
    c_fill(arr, 4);
    h = c_new();
  end
endmodule
