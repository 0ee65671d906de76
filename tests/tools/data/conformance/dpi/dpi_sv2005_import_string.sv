// mode: sv2005
// DPI declarations of SystemVerilog 2005, whose only import string is "DPI": pure and
// context imports of functions and tasks, an export with a C name, called from a module.
module k45old_dpi;
  import "DPI" pure function int k45old_f(input int a);
  import "DPI" context task k45old_t(input int a);
  import "DPI" k45old_c_name = function void k45old_v(input bit [7:0] b, output int r);
  export "DPI" k45old_g_c = function k45old_g;
  export "DPI" task k45old_wait;
  int r;
  function int k45old_g(); return r; endfunction
  task k45old_wait(input int n); #(n); endtask
  initial begin
    k45old_t(k45old_f(1));
    k45old_v(8'h5a, r);
  end
endmodule
