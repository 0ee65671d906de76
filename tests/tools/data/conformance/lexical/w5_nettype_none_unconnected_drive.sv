// Explicit nets under `default_nettype none, pulled inputs under `unconnected_drive, time
// literals in delays and constants under a `timescale.
`default_nettype none
`unconnected_drive pull1
module w5_nettype_none(input wire a, output wire y);
  wire b;
  assign b = a;
  assign y = b;
endmodule
`nounconnected_drive
`default_nettype wire
`timescale 1ns/10ps
module w5_time_literals;
  initial begin #1.5ns; #2ps; #1us; #0.5ms; #1s; #1step; #10fs; end
  localparam time T = 1.5ns;
  localparam realtime R = 2.25ns;
endmodule
