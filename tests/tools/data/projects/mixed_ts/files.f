mx_sync.v
mx_div.v
mx_delay.v
mx_fsm.sv
mx_pulse.sv
mx_glue.v
mx_tb.sv
mx_spare.v
