// Verilog-era directives for net delays, trireg strength and delay modes, each put back at the end.
`default_decay_time 100
`default_trireg_strength 30
`delay_mode_distributed
module lg_directives (input a, output y);
  trireg t;
  assign #(1, 2) y = a;
  assign t = a;
endmodule
`delay_mode_path
`delay_mode_unit
`delay_mode_zero
`resetall
