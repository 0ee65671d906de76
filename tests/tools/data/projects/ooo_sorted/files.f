ooo_top.sv
ooo_scaler.sv
ooo_ring_a.sv
ooo_ring_b.sv
ooo_stats.sv
ooo_math_pkg.sv
ooo_cfg_pkg.sv
ooo_types_pkg.sv
