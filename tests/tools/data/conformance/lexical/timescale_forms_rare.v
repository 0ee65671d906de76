// Time scales of every unit and magnitude, with and without spaces, between units, and
// time values printed through them.
`timescale 100 us / 10 ns
module tsr_slow;
  initial #1.5 $display("%t", $realtime);
endmodule
`timescale 1fs/1fs
module tsr_fine;
  initial #10 $display("%t", $time);
endmodule
`timescale 10ms / 1 us
module tsr_mid;
  initial #2 $display("%t", $time);
endmodule
`timescale 1 s / 100 ms
module tsr_coarse;
  initial #0.1 $display("%t", $realtime);
endmodule
