// Variable declarations whose lists mix identifiers with and without initial values and with
// array dimensions, for reg, integer, real, realtime and time, and what each starts with.
module zy_decl_variable_lists_mixed;
  reg [7:0] r = 8'h5a, s;
  integer i = -3, j, k [0:1];
  real x = 1.5, y;
  realtime rt, rt2 = 2.0;
  time t = 7, u;
  reg a, b = 1'b1, m [0:1];
  initial begin
    if (r !== 8'h5a || s !== 8'hxx) $display("FAILED 1");
    if (i !== -3 || j !== 32'bx || k[1] !== 32'bx) $display("FAILED 2");
    if (x != 1.5 || y != 0.0 || rt != 0.0 || rt2 != 2.0) $display("FAILED 3");
    if (t !== 64'd7 || u !== 64'bx) $display("FAILED 4");
    if (a !== 1'bx || b !== 1'b1 || m[0] !== 1'bx) $display("FAILED 5");
    $display("PASSED");
  end
endmodule
