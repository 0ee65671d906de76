// Macro texts continued over lines with a backslash, arguments pasted into names and around
// operators, strings made with `" and quotes inside them with `\`", a macro naming the file
// and line where it is used, defaults of arguments, and macros expanded inside other
// macros' arguments.
`define MW_MT_SUM(a, b) \
  ((a) + \
   (b))
`define MW_MT_SIG(pre, n, w = 8) logic [w-1:0] pre``_``n;
`define MW_MT_STR(x) `"x`"
`define MW_MT_QSTR(x) `"say `\`"x`\`" here`"
`define MW_MT_WHERE $sformatf("%s:%0d", `__FILE__, `__LINE__)
`define MW_MT_TWICE(x) `MW_MT_SUM(x, x)
`define MW_MT_OP(a, op, b) a``op``b
module mw_macro_text_forms;
  `MW_MT_SIG(bus, in)
  `MW_MT_SIG(bus, out, 4)
  string s1 = `MW_MT_STR(hello world);
  string s2 = `MW_MT_QSTR(quoted);
  string s3;
  int n = `MW_MT_TWICE(`MW_MT_SUM(1, 2));
  int line_no = `__LINE__;
  initial begin
    s3 = `MW_MT_WHERE;
    bus_out = bus_in[3:0];
    n = `MW_MT_OP(n, +, 1);
    $display("%s %s %s %0d %0d", s1, s2, s3, n, line_no);
  end
endmodule
`undef MW_MT_SUM
`undef MW_MT_SIG
`undef MW_MT_STR
`undef MW_MT_QSTR
`undef MW_MT_WHERE
`undef MW_MT_TWICE
`undef MW_MT_OP
