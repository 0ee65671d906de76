// Instance rules naming the top cell itself and an instance below it with an empty library
// list, which leaves the instance to the default rule.
module nqc_ti_leaf (input a, output y); assign y = a; endmodule
module nqc_ti_top (input a, output y); nqc_ti_leaf u (a, y); endmodule
config nqc_ti_cfg;
  design nqc_ti_top;
  instance nqc_ti_top liblist work;
  instance nqc_ti_top.u liblist;
endconfig
