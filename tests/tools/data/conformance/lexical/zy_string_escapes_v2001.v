// String literals with every escape the language defines - newline, tab, backslash, quote,
// octal of one, two and three digits - and %% in formats, held in regs of exact width,
// compared by value, and a string broken across lines by a backslash-newline.
module zy_string_escapes_v2001;
  reg [8*4:1] s;
  reg [7:0] c;
  initial begin
    s = "\n\t\\\"";
    if (s !== {8'd10, 8'd9, 8'd92, 8'd34}) $display("FAILED 1 %h", s);
    s = "\1\12\123\0";
    if (s !== {8'd1, 8'd10, 8'd83, 8'd0}) $display("FAILED 2 %h", s);
    c = "\101";
    if (c !== "A") $display("FAILED 3");
    s = "a\
bc";
    $display("100%% of %s", "it");
    $display("tab\there, quote \" and backslash \\ end");
    $write("no newline then one\n");
    $display("PASSED");
  end
endmodule
