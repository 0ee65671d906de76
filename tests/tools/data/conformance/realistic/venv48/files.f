# A team's verification environment for a register block and a stream FIFO: its own small base
# layer, two agents, a scoreboard, sequences, tests and the bench top, in compile order (paths
# relative to this folder; the folder goes on the include path).
v48_types_pkg.sv
v48_base_pkg.sv
v48_bus_if.sv
v48_strm_if.sv
v48_regs_dut.sv
v48_fifo_dut.sv
v48_bus_props.sv
v48_strm_props.sv
v48_bus_pkg.sv
v48_strm_pkg.sv
v48_sb_pkg.sv
v48_seq_pkg.sv
v48_env_pkg.sv
v48_test_pkg.sv
v48_tb_top.sv
v48_lane_pkg.sv
v48_lane_bench.sv
