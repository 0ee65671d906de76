// Every escape of a string literal, octal escapes of one to three digits, hex escapes of one
// and two digits, and a backslash-newline continuation.
module lx_string_escape_all;
  string s;
  byte c;
  initial begin
    s = "\a\v\f\t\n\\\"";
    s = "\x41\x4A\x4a\x9";
    s = "\101\7\60\0";
    s = "mixed \x41BC \1012";
    s = "no\
 break";
    c = "\x7f";
    c = "\"";
    $display("%s", "\x48\x69");
  end
endmodule
