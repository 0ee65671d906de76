// Directives that set state for the units after them: a cell region around two modules, an
// unconnected drive of each pull with its end, decay times of an integer, a real and
// infinite, a trireg strength, the delay modes, line directives entering and leaving an
// included level, and pragmas with names, values and lists.
`timescale 10ns / 1ns
`celldefine
module mw_ds_cell_a (input a, output y);
  assign y = ~a;
endmodule
module mw_ds_cell_b (input a, b, output y);
  assign y = a & b;
endmodule
`endcelldefine
`unconnected_drive pull0
module mw_ds_pull_low (input a, output y);
  assign y = a;
endmodule
`nounconnected_drive
`unconnected_drive pull1
module mw_ds_pull_high (input a, output y);
  assign y = a;
endmodule
`nounconnected_drive
`default_decay_time 100
`default_decay_time 1.5
`default_decay_time infinite
`default_trireg_strength 50
`delay_mode_zero
`delay_mode_unit
`delay_mode_path
`delay_mode_distributed
`line 20 "mw_ds_header.vh" 1
module mw_ds_from_header;
  trireg t;
endmodule
`line 40 "mw_directive_state_forms.v" 2
`pragma protect begin
`pragma protect end
`pragma protect encoding = (enctype = "raw"), key_keyowner = "none"
module mw_directive_state_forms (input a, b, output y1, y2);
  wire m;
  mw_ds_cell_a ca (.a(a), .y(m));
  mw_ds_cell_b cb (.a(m), .b(b), .y(y1));
  mw_ds_pull_high ph (.a(m), .y(y2));
endmodule
`resetall
