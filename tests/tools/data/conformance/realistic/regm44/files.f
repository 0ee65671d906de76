# The rg44 register library, the generated chip44 model, and its benches, in compile order
# (paths relative to this folder; the folder goes on the include path).
rg44_pkg.sv
chip44_regs_pkg.sv
tb_chip44_regs.sv
tb_chip44_mem.sv
