# The mlib46 library (a hook package, the bus interface, the library package) and its benches,
# in compile order (paths relative to this folder; the folder goes on the include path).
mlib46_hooks_pkg.sv
m46_bus_if.sv
mlib46_pkg.sv
tb_s46_sb_stim.sv
tb_s46_arb_vseq.sv
tb_s46_bfm_cb.sv
tb_s46_factory_ooo.sv
