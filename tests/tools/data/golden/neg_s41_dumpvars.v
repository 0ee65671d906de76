// hdlx2: -m v2001 --var-usage
// After its level, $dumpvars names the scopes and variables to dump: a literal there is
// refused.
module s41_dumpvars_clean;
  reg a;
  initial $dumpvars;
  initial $dumpvars(1);
  initial $dumpvars(0, s41_dumpvars_clean);
  initial $dumpvars(2, a, s41_dumpvars_clean.a);
endmodule
module neg_s41_dumpvars;
  reg a;
  initial $dumpvars(1, a, 5);
  initial $dumpvars(0, neg_s41_dumpvars, "a");
endmodule
