# The sut44 unit-test framework and suites written with it, in compile order (paths
# relative to this folder; the folder goes on the include path).
sut44_pkg.sv
tb_sut44_fifo.sv
tb_sut44_bus.sv
tb_sut44_self.sv
