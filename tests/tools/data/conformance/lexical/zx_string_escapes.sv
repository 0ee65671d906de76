// String literals with every escape sequence: the named ones, octal escapes of one to three
// digits, hexadecimal escapes of one or two digits, and a line continued by a backslash.
module zx_string_escapes;
  string zx_named = "tab\t newline\n quote\" backslash\\ vtab\v ffeed\f alert\a";
  string zx_octal = "\101\102\103 \0 \7 \77 \141z";
  string zx_hex = "\x41\x42\x43 \x4 \x7e \x7F\x41x";
  string zx_mixed = "\x41\102\tC\x44";
  string zx_cont = "first part \
second part";
  byte zx_b [4] = '{"\x41", "\101", "\n", "\\"};
  bit [8*4-1:0] zx_packed = "\x41\101\t\v";
  initial $display("%s|%s|%s|%s|%s", zx_named, zx_octal, zx_hex, zx_mixed, zx_cont);
endmodule
