module ol_lex_overflow;
  reg [63:0] big;
  integer i;
  initial begin
    big = 'hFFFF_FFFF;
    if (big !== 64'h0000_0000_FFFF_FFFF) $display("FAILED unsized hex is 32 bits");
    big = 64'hFFFF_FFFF_FFFF_FFFF;
    if (&big !== 1'b1) $display("FAILED 64-bit literal");
    big = 40'hF_FFFF_FFFF;
    if (big[39:36] !== 4'hF) $display("FAILED 40-bit");
    i = 2147483647;
    i = i + 1;
    if (i !== -2147483648) $display("FAILED integer wraps");
    big = 3'b1111;
    if (big !== 64'd7) $display("FAILED literal truncated to size");
    $display("PASSED");
  end
endmodule
