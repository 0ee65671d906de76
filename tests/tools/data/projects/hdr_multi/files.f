hm_fifos.sv
hm_fifo_cmd.sv
hm_regblock.sv
hm_names.sv
hm_top.sv
