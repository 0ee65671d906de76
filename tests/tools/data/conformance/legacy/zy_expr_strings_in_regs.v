// String literals assigned to regs of other widths, compared, concatenated and shifted, and
// their characters selected as bytes.
module zy_expr_strings_in_regs;
  reg [8*5:1] s;
  reg [8*2:1] short;
  reg [8*8:1] wide;
  reg [7:0] c;
  integer i;
  initial begin
    s = "hello";
    if (s !== 40'h68656c6c6f) $display("FAILED 1");
    short = "hello";                 // the leftmost characters are lost
    if (short !== "lo") $display("FAILED 2 %s", short);
    wide = "hi";                     // padded with zeros on the left
    if (wide !== {48'h0, "hi"}) $display("FAILED 3");
    c = s[8*5 -: 8];
    if (c !== "h") $display("FAILED 4 %c", c);
    for (i = 1; i <= 5; i = i + 1) begin
      c = s >> (8 * (5 - i));
      $write("%c", c);
    end
    $write("\n");
    s = {"ab", "c", 16'h6465};
    if (s != "abcde") $display("FAILED 5 %s", s);
    if ("a" + 1 !== "b") $display("FAILED 6");
    if ("" !== 8'h00) $display("FAILED 7");
    s = "\t\n\\\"\101";
    if (s[8:1] !== 8'd65) $display("FAILED 8");
    $display("%s|%0s|%10s|", "ab", wide, "x");
    $display("PASSED");
  end
endmodule
