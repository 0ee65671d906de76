# The mlib44 library and its benches, in compile order (paths relative to this folder; the
# folder goes on the include path).
mlib44_pkg.sv
tb_s44_bus_agent.sv
tb_s44_reg_env.sv
tb_s44_stream_test.sv
tb_s44_vseq_env.sv
tb_s44_cov_proc.sv
