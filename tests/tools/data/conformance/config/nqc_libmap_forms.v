// Library map text beside the design: libraries of absolute, relative and wildcard patterns,
// patterns of several files with an include-directory list of several directories, a library
// of no pattern at all, and a map included from the include folder. No pattern names a
// corpus file.
library nqc_abs_lib /nqc_nowhere/abs/*.v;
library nqc_rel_lib ./nqc_nowhere/rel/a.v, ./nqc_nowhere/rel/b?.v -incdir ./nqc_nowhere/inc1, ./nqc_nowhere/inc2;
library nqc_tree_lib nqc_nowhere/.../*.sv;
include nqc_cells.map;
module nqc_lm_top (input a, output y);
  assign y = a;
endmodule
config nqc_lm_cfg;
  design work.nqc_lm_top;
  default liblist nqc_rel_lib nqc_tree_lib nqc_inc_lib work;
endconfig
