// String literal escapes: bell, vertical tab, form feed, hexadecimal and octal codes of
// every length, quotes and backslashes, and a line continued by a backslash.
module ser_top;
  string s0 = "bell\a vt\v ff\f";
  string s1 = "\x41\x4a\x7e \101\60\7";
  string s2 = "quote\" back\\ tab\t nl\n";
  string s3 = "joined \
line";
  byte b0 = "\x5a";
  bit [23:0] packed3 = "\101\102\103";
  initial $display("%s|%s|%s|%s|%c|%s", s0, s1, s2, s3, b0, packed3);
endmodule
