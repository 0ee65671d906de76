// Arrays of named events in one and two dimensions, triggered by constant and variable
// indices, waited for in a loop of processes, and an event array element in an event list
// with a signal edge.
module zy_proc_event_arrays_2005;
  event lane [0:3];
  event grid [1:0][0:2];
  reg [3:0] got;
  reg clk;
  integer i, j;
  always @(lane[0]) got[0] = 1'b1;
  always @(lane[1] or posedge clk) got[1] = 1'b1;
  always @(lane[2], lane[3]) got[2] = ~got[2];
  always @(grid[1][2]) got[3] = 1'b1;
  initial begin
    got = 4'b0000; clk = 0;
    #1 -> lane[0];
    i = 1;
    #1 -> lane[i];
    #1 -> lane[i + 1];
    #1 -> lane[3];
    for (i = 0; i < 2; i = i + 1)
      for (j = 0; j < 3; j = j + 1)
        #1 -> grid[i][j];
    #1 if (got !== 4'b1011) $display("FAILED %b", got);
    $display("PASSED");
  end
endmodule
