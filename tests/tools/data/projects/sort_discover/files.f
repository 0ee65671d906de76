sd_top.sv
sd_filter.sv
sd_cfg_pkg.sv
sd_hist_pkg.sv
sd_math_pkg.sv
sd_types_pkg.sv
