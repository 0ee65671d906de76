// Indexed part-selects with a variable base over ascending and descending vectors, as targets
// and sources, and selects out of range that read x.
module zy_expr_indexed_parts;
  reg [31:0] dn;
  reg [0:31] up;
  reg [7:0] b;
  reg [3:0] n;
  integer i;
  initial begin
    dn = 32'h7654_3210;
    for (i = 0; i < 8; i = i + 1)
      if (dn[i*4 +: 4] !== i) $display("FAILED 1 %0d", i);
    for (i = 31; i >= 3; i = i - 4)
      if (dn[i -: 4] !== i / 4) $display("FAILED 2 %0d", i);
    up = 32'h0123_4567;
    i = 8;
    if (up[i +: 8] !== 8'h23) $display("FAILED 3 %h", up[i +: 8]);
    if (up[i+7 -: 8] !== 8'h23) $display("FAILED 4");
    dn[i +: 8] = 8'hab;
    if (dn !== 32'h7654_ab10) $display("FAILED 5 %h", dn);
    b = dn[30 +: 4];                 // two bits beyond the top
    if (b !== 8'b0000_xx01) $display("FAILED 6 %b", b);
    b = dn[-2 +: 4];                 // two bits below the bottom
    if (b !== 8'b0000_00xx) $display("FAILED 7 %b", b);
    n = dn[40 -: 4];
    if (n !== 4'bxxxx) $display("FAILED 8");
    i = 'bx;
    n = dn[i +: 4];
    if (n !== 4'bxxxx) $display("FAILED 9");
    if (dn[32] !== 1'bx || dn[-1] !== 1'bx) $display("FAILED 10");
    dn[33] = 1'b1;                   // writing out of range changes nothing
    if (dn !== 32'h7654_ab10) $display("FAILED 11");
    $display("PASSED");
  end
endmodule
