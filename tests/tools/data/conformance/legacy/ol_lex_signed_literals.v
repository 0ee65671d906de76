module ol_lex_signed;
  reg signed [7:0] s;
  reg [7:0] u;
  integer i;
  initial begin
    s = 8'sd100;
    if (s !== 100) $display("FAILED sized signed decimal");
    s = 4'sb1111;
    if (s !== -1) $display("FAILED signed four-bit extends %d", s);
    u = 4'b1111;
    if (u !== 15) $display("FAILED unsigned four-bit zero-extends");
    i = -4'sd3;
    if (i !== -3) $display("FAILED negated signed literal %0d", i);
    i = 'sh8000_0000;
    if (i >= 0) $display("FAILED unsized signed hex is negative");
    i = -8'sh80;
    if (i !== 128) $display("FAILED negate most negative widened %0d", i);
    s = 8'SHff;
    if (s !== -8'sd1) $display("FAILED upper-case S");
    if (3'sb101 > 0) $display("FAILED signed compare");
    $display("PASSED");
  end
endmodule
