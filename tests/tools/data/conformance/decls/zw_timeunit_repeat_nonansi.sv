// timeunit and timeprecision before the port declarations of a non-ANSI module, repeated
// with the same values, and both given in a checker and inside a class-holding package.
module zw_t4_nonansi (a, y);
  timeunit 1ns;
  timeprecision 1ps;
  timeunit 1ns;
  input a;
  output y;
  assign #1.25 y = a;
endmodule
module zw_t4_combined;
  timeunit 100ps / 10ps;
  timeunit 100ps;
  initial #2.5 $display("x");
endmodule
package zw_t4_pkg;
  timeunit 1ns / 1ps;
  class stamp;
    time at;
    function void mark(); at = $time; endfunction
  endclass
endpackage
