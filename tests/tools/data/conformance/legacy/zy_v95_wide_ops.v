// mode: v95
// Operations on vectors wider than 64 bits: arithmetic with carries across words, shifts by
// more than a word, comparisons and reduction, and $display of the results in every radix.
module zy_v95_wide_ops;
  reg [99:0] a, b, s;
  reg [199:0] p;
  reg [127:0] m;
  initial begin
    a = 100'hf_ffff_ffff_ffff_ffff_ffff_ffff;
    b = 1;
    s = a + b;
    if (s !== 100'h0) $display("FAILED 1 %h", s);
    s = a >> 70;
    if (s !== 100'h3fff_ffff) $display("FAILED 2 %h", s);
    s = b << 99;
    if (s[99] !== 1'b1 || |s[98:0]) $display("FAILED 3");
    p = a * a;
    if (p[0] !== 1'b1 || |p[100:1] || p[199:101] !== {99{1'b1}}) $display("FAILED 3b");
    m = 128'h8000_0000_0000_0000_0000_0000_0000_0000 - 1;
    if (m !== {1'b0, {127{1'b1}}}) $display("FAILED 4");
    if (!(a > b) || (a < b) || ~|a) $display("FAILED 5");
    $display("%h %o %b", s, a[65:0], b[2:0]);
    $display("%d", a);
    $display("%0d", m / 3);
    $display("PASSED");
  end
endmodule
