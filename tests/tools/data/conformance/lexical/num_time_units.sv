// Time literals of every unit, with fractions, in delays and comparisons.
`timescale 1ns / 1fs
module lx_time_units;
  realtime t;
  initial begin
    #1s t = 1s;
    #2ms t = 2.5ms;
    #3us t = 3us;
    #4.25ns t = 4ns;
    #5ps t = 5.0ps;
    #6fs t = 6fs;
    if ($realtime > 1000ns) t = 0s;
  end
endmodule
