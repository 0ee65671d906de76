// String literals with every escape: \n \t \\ \" \v \f \a, octal of one to three digits, hex of
// one and two digits, and a line continued by a backslash-newline; strings in packed targets.
module zv_sek_top;
  string s;
  bit [8*4-1:0] packed_s = "ab\tc";
  byte b;
  initial begin
    s = "tab\tnl\nbs\\ q\"";
    s = "v\v f\f a\a";
    s = "\0\12\101\x7\x41";
    s = "two \
lines";
    b = "\"";
    s = {s, "\x2A"};
    $display("%s|%0d|%s|%h", s, s.len(), packed_s, b);
    $write("%s\n", "end\101");
  end
endmodule
