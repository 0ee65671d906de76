# The mlib47 library (the wire-level interface and cells, the library package) and its benches,
# in compile order (paths relative to this folder; the folder goes on the include path).
m47_bus_if.sv
mlib47_pkg.sv
tb_s47_fields.sv
tb_s47_seq_drv.sv
tb_s47_cb_versions.sv
tb_s47_decl_scopes.sv
tb_s47_regfile.sv
