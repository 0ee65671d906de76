src/icx_pkg.sv
src/icx_count.sv
src/icx_fast.sv
src/icx_slow.sv
src/icx_top.sv
