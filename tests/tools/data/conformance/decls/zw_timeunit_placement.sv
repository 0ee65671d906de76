// timeunit and timeprecision as the first items of modules, an interface, a program and a
// package, alone, together, in either order and as the combined form.
module zw_t1_a;
  timeunit 1ns;
  timeprecision 1ps;
  initial #1.5 $display("%t", $realtime);
endmodule
module zw_t1_b;
  timeprecision 10ps;
  timeunit 100ps;
  logic x;
endmodule
module zw_t1_c;
  timeunit 1us / 1ns;
  initial #0.25 $display("c");
endmodule
interface zw_t1_if;
  timeunit 10ns;
  logic v;
endinterface
program zw_t1_prog;
  timeprecision 1fs;
  initial #1 $display("p");
endprogram
package zw_t1_pkg;
  timeunit 1ns;
  timeprecision 1ns;
  localparam time STEP = 5ns;
endpackage
