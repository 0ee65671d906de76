// Default argument values are bound where the subprogram is declared: a default naming a
// module variable and a parameter, a class method's default naming a class property and a
// static method, a package function's default naming a package constant, and calls that
// leave each default to its declaration's scope.
package zr_da_pkg;
  localparam int STEP = 3;
  function automatic int adv(int v, int by = STEP); return v + by; endfunction
endpackage

class zr_da_cls;
  int base = 10;
  static function int unit_of(); return 1; endfunction
  function int shift(int v, int by = base, int u = unit_of()); return v + by * u; endfunction
endclass

module zr_da_top #(parameter int GAIN = 2);
  int offset = 5;
  function automatic int scale(int v, int g = GAIN, int o = offset); return v * g + o; endfunction
  task automatic report(string tag = "r", int v = scale(1));
    $display("%s %0d", tag, v);
  endtask
  zr_da_cls c = new;
  int STEP = 100;
  initial begin
    report();
    report("x");
    report(.v(zr_da_pkg::adv(1)));
    $display("%0d %0d %0d", scale(4), c.shift(1), zr_da_pkg::adv(STEP));
  end
endmodule
