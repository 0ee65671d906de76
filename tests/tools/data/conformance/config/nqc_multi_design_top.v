// A configuration of two top cells from two libraries, each with instance rules, beside one
// that names a configuration for a top's instance and one whose design cell is itself
// chosen through use of a configuration.
module nqc_md_a (input x, output y); assign y = x; endmodule
module nqc_md_b (input x, output y); assign y = !x; endmodule
module nqc_md_t1 (input x, output y); nqc_md_a ua (x, y); endmodule
module nqc_md_t2 (input x, output y); nqc_md_b ub (x, y); endmodule
config nqc_md_sub;
  design work.nqc_md_a;
  default liblist work;
endconfig
config nqc_md_two;
  design work.nqc_md_t1 nqc_alt_lib.nqc_md_t2;
  instance nqc_md_t1.ua use nqc_md_sub:config;
  instance nqc_md_t2.ub liblist nqc_alt_lib work;
endconfig
config nqc_md_nested;
  design work.nqc_md_t1;
  cell nqc_md_a use work.nqc_md_sub:config;
  cell nqc_md_b liblist work nqc_alt_lib;
  cell nqc_alt_lib.nqc_md_a use work.nqc_md_a;
endconfig
