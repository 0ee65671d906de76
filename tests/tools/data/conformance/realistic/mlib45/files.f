# The mlib45 library and its benches, in compile order (paths relative to this folder; the
# folder goes on the include path).
mlib45_pkg.sv
tb_s45_tlm2_mem.sv
tb_s45_report_cmdline.sv
tb_s45_seqlib_mam.sv
tb_s45_cov_policy.sv
