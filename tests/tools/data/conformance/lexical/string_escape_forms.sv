// String literals continued over a line, every escape in one literal, an escape of a character
// with no meaning, and a literal tab.
module lx_string_escape_forms;
  string s = "a\
b";
  string e = "\"\\\n\t\v\f\a\x7E\176\0";
  string u = "unknown \q escape";
  string tab = "	literal tab";
endmodule
