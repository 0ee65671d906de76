// DPI imports of pure and context functions, a task, a renamed import and an export, with typed arguments.
module dp_kinds;
  import "DPI-C" pure function int c_add(input int a, input int b);
  import "DPI-C" context function void c_log(input string msg);
  import "DPI-C" context task c_wait(input int cycles);
  import "DPI-C" c_name = function shortreal c_scale(input shortreal v, output int status);
  import "DPI-C" function chandle c_open(input string path);
  import "DPI-C" function void c_fill(output bit [7:0] buf_v [4], inout logic [31:0] w);
  export "DPI-C" function sv_twice;
  export "DPI-C" sv_hello = task sv_greet;
  function int sv_twice(int v); return 2 * v; endfunction
  task sv_greet(); endtask
  int n, st;
  shortreal r;
  initial begin
    n = c_add(1, 2);
    c_log("x");
    c_wait(2);
    r = c_scale(1.0, st);
  end
endmodule
