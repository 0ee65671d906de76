module lx_strings_more;
  string s;
  byte b;
  logic [8*12-1:0] packed_str;
  initial begin
    s = "tab\there\nnewline";
    s = "quote \" backslash \\ end";
    s = "octal \101\102 hex \x41\x4a";
    s = "bell \a vtab \v formfeed \f";
    s = "percent %% sign";
    s = "";
    packed_str = "hello world!";
    b = "A";
    s = {"a", "b"};
    if (s == "ab") $display("%s|%0s|%5s", s, s, s);
    $display("line one\
continued");
  end
endmodule
