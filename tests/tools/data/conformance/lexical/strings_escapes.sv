module lex_strings;
  string s;
  reg [8*12:1] r;
  initial begin
    s = "plain";
    s = "tab\there";
    s = "newline\n";
    s = "quote \" inside";
    s = "backslash \\";
    s = "octal \101\102";
    s = "hex \x41";
    s = "vtab \v and \f and \a";
    s = "";
    r = "hello world";
    s = "line \
continued";
    $display("%s %0d %h", s, 5, 8'hff);
  end
endmodule
