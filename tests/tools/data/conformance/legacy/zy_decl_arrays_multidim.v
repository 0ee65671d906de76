// Arrays of regs, integers, reals, times and nets in several dimensions, selects of a bit and
// a part of one element, and integer arrays walked by loops.
module zy_decl_arrays_multidim;
  reg [7:0] m2 [0:3][0:1];
  reg m3 [1:0][2:0][3:0];
  reg signed [3:0] ms [-2:1];
  integer ia [7:0];
  integer grid [0:2][0:2];
  time stamps [1:4];
  real samples [0:3];
  wire [3:0] nets [0:1];
  wire [1:0] nets2 [0:1][0:1];
  integer i, j;
  assign nets[0] = 4'h3, nets[1] = m2[1][0][3:0];
  assign nets2[1][0] = 2'b10;
  initial begin
    for (i = 0; i < 4; i = i + 1)
      for (j = 0; j < 2; j = j + 1)
        m2[i][j] = i * 2 + j;
    if (m2[3][1] !== 8'd7 || m2[2][1][0] !== 1'b1 || m2[3][0][2:1] !== 2'b11) $display("FAILED 1");
    m3[1][2][3] = 1'b1;
    ms[-2] = -4'sd1;
    if (ms[-2] >= 0) $display("FAILED 2");
    for (i = 0; i < 8; i = i + 1) ia[i] = -i;
    if (ia[7] !== -7) $display("FAILED 3");
    for (i = 0; i < 3; i = i + 1)
      for (j = 0; j < 3; j = j + 1)
        grid[i][j] = i == j;
    if (grid[1][1] !== 1 || grid[0][2] !== 0) $display("FAILED 4");
    stamps[2] = $time;
    samples[3] = 2.5;
    if (samples[3] != 2.5) $display("FAILED 5");
    if (m2[4][0] !== 8'hxx) $display("FAILED 6");
    #1 if (nets[1] !== 4'd2 || nets2[1][0][1] !== 1'b1) $display("FAILED 7");
    $display("PASSED");
  end
endmodule
