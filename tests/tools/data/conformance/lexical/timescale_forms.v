// `timescale with every magnitude and unit, with and without blanks, per unit.
`timescale 1s/1ms
module lx_ts_a; initial #1 $display("%t", $realtime); endmodule
`timescale 10ms / 100us
module lx_ts_b; initial #1.5 $display("b"); endmodule
`timescale 100 us / 1 ns
module lx_ts_c; initial #2; endmodule
`timescale 1ns/1ps
module lx_ts_d; initial #0.001 $display("d"); endmodule
`timescale 10ps/1fs
module lx_ts_e; endmodule
`timescale 100fs/100fs
module lx_ts_f; endmodule
