// String literals with hex, octal and the control escapes, compared and stored in packed vectors.
module ty_string_escapes;
  string s;
  logic [8*4-1:0] packed_s;
  byte c;
  initial begin
    s = "\x41\x42\103";
    s = "tab\there\vvt\fff\aa";
    s = "quote \" back \\ end";
    packed_s = "ab\n";
    c = "\x7f";
    if (s == "quote \" back \\ end") c = s[0];
    s = "line one \
line two";
  end
endmodule
