// String replication with a count known only when run, string characters read and written
// by methods, and streaming into a header and a dynamic payload sized by the header.
module zt_ex_string_repl_stream;
  string s, line;
  int n = 3;
  byte c;
  logic [7:0] len;
  byte payload [];
  logic [63:0] packet = 64'h03_aa_bb_cc_00_00_00_00;
  initial begin
    s = "ab";
    line = {n{s}};
    line = {n + 1{"-"}};
    c = s.getc(1);
    s.putc(0, "x");
    line = {s, line, "!"};
    if (line.len() > n) line = line.substr(0, n - 1);
    {>>{len, payload with [0 +: len]}} = packet;
    n = int'({<<{len}});
    n = $bits({>>{len, len}});
  end
endmodule
