// A file ending in a definition with no newline after it, and strings in bodies carried over
// line continuations: the backslash-newline stays in the string, so the string goes on at
// the use, and the body goes on past the string's closing line when that line continues.
`define zp_two_line_str "first \
second"
`define zp_str_then_more(n) {"head \
tail", \
  n}
`define zp_crlf_str "one \
two"
module zp_define_at_eof;
  string zp_s = `zp_two_line_str;
  string zp_t = `zp_str_then_more("x");
  string zp_u = `zp_crlf_str;
  initial $display("%s %s %s", zp_s, zp_t, zp_u);
endmodule
`define zp_last_thing 1