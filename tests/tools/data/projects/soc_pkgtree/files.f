# Packages first, then the interfaces, then the design from the leaves up.
soc_base_pkg.sv
soc_bus_pkg.sv
soc_map_pkg.sv
soc_lite_if.sv
soc_apb_if.sv
soc_apb_bridge.sv
soc_decoder.sv
soc_regfile.sv
soc_timer.sv
soc_err_target.sv
soc_top.sv
