// Calls whose arguments name many package items before the module's own subprogram of the
// call's name is declared: the calls are the module's, the arguments the package's.
package zt_cma_pkg;
  localparam int A0 = 0, A1 = 1, A2 = 2, A3 = 3, A4 = 4, A5 = 5, A6 = 6, A7 = 7, A8 = 8, A9 = 9;
  localparam int B0 = 10, B1 = 11, B2 = 12, B3 = 13, B4 = 14, B5 = 15, B6 = 16, B7 = 17, B8 = 18, B9 = 19;
  function automatic int total(int a, int b); return a + b; endfunction
  task automatic report(input int v); $display("%0d", v); endtask
endpackage

module zt_cma_top;
  import zt_cma_pkg::*;
  int sum;
  initial begin
    sum = total(A0 + A1 + A2 + A3 + A4 + A5 + A6 + A7 + A8 + A9,
                B0 + B1 + B2 + B3 + B4 + B5 + B6 + B7 + B8 + B9);
    report(A0 * B0 + A1 * B1 + A2 * B2 + A3 * B3 + A4 * B4 + A5 * B5 + A6 * B6 + A7 * B7 + A8 * B8 + A9 * B9);
  end
  function automatic int total(int a, int b); return a - b; endfunction
  task automatic report(input int v); $display("local %0d", v); endtask
endmodule
