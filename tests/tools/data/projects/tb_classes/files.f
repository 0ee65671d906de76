src/tc_bus_if.sv
src/tc_mem.sv
src/tc_dut.sv
tb/tc_base_pkg.sv
tb/tc_env_pkg.sv
tb/tc_tb.sv
