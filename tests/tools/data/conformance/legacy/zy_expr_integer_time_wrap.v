// Integer and time arithmetic at their limits: signed integer overflow wrapping, time as an
// unsigned 64-bit value going below zero, comparisons of time with negative integers, and
// unsized constants extended in contexts wider than 32 bits.
module zy_expr_integer_time_wrap;
  integer i;
  time t;
  reg [63:0] w;
  reg [32:0] c;
  initial begin
    i = 32'h7fff_ffff;
    i = i + 1;
    if (i !== 32'sh8000_0000 || i >= 0) $display("FAILED 1");
    i = -i;                                  // the least integer is its own negation
    if (i !== 32'sh8000_0000) $display("FAILED 2");
    t = 5;
    t = t - 6;
    if (t !== 64'hffff_ffff_ffff_ffff) $display("FAILED 3 %h", t);
    if (!(t > 0)) $display("FAILED 4");      // time is unsigned
    w = -1;                                  // a signed unsized value sign-extends
    if (w !== 64'hffff_ffff_ffff_ffff) $display("FAILED 5");
    w = 'hffff_ffff;                         // an unsigned based one does not
    if (w !== 64'h0000_0000_ffff_ffff) $display("FAILED 6");
    c = 32'hffff_ffff + 1;
    if (c !== 33'h1_0000_0000) $display("FAILED 7");
    c = 32'hffff_ffff + 32'h1;
    if (c !== 33'h1_0000_0000) $display("FAILED 8");
    i = 7;
    if ((i - 8) > 0 || (t - 1) < 0) $display("FAILED 9");
    w = i * 64'd3 - 64'd22;
    if (w !== -64'd1) $display("FAILED 10");
    $display("PASSED");
  end
endmodule
