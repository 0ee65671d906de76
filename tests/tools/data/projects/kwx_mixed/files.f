kwx_cnt.v
kwx_sel.v
kwx_mem.v
kwx_pkg.sv
kwx_fsm.sv
kwx_top.sv
