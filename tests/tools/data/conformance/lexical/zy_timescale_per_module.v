`timescale 1ns / 1ps
// Two time scales in one file, each in force for the modules after it: a delay of 1.5 means
// 1.5 ns in the first module and 15 us in the second, and a cell defined between them.
module zy_tspm_fast (output reg done);
  initial begin
    done = 0;
    #1.5 done = 1;
  end
endmodule

`timescale 10us / 1us
`celldefine
module zy_tspm_slow_cell (output y, input a);
  buf #1.5 (y, a);
endmodule
`endcelldefine

module zy_timescale_per_module;
  wire done, y;
  reg a;
  zy_tspm_fast f (done);
  zy_tspm_slow_cell c (y, a);
  initial begin
    a = 0;
    #1 $display("%0t %b", $realtime, done);
    $printtimescale(f);
    $display("PASSED");
  end
endmodule
