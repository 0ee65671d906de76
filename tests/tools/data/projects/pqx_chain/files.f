# packages first, then the interface and the design; the library modules come from -y
pkg/pqx_types_pkg.sv
pkg/pqx_cfg_pkg.sv
pkg/pqx_func_pkg.sv
rtl/pqx_bus_if.sv
rtl/pqx_engine.sv
rtl/pqx_top.sv
