// Compiler directives of the simulator family that analysis accepts and ignores: decay time,
// trireg strength and the delay modes.
`default_decay_time 100
`default_decay_time infinite
`default_trireg_strength 30
`delay_mode_distributed
`delay_mode_path
`delay_mode_unit
`delay_mode_zero
module lx_decay_delay_modes; endmodule
