// Arrays of integer, time, real and realtime variables, multi-dimensional register
// arrays, and their element use in expressions and loops.
module vta_top;
  integer ia [0:3];
  time ta [1:0];
  real ra [0:2];
  realtime rta [1:0];
  reg [7:0] mem2 [0:3][0:1];
  integer i, j;
  initial begin
    for (i = 0; i < 4; i = i + 1) ia[i] = i * i;
    ta[0] = $time;
    ta[1] = ta[0] + 5;
    ra[0] = 1.5;
    ra[1] = ra[0] * 2.0;
    ra[2] = ia[3];
    rta[0] = $realtime;
    rta[1] = rta[0] + 0.25;
    for (i = 0; i < 4; i = i + 1)
      for (j = 0; j < 2; j = j + 1)
        mem2[i][j] = i + j;
    $display("%0d %0t %f %f %h", ia[3], ta[1], ra[1], rta[1], mem2[3][1]);
  end
endmodule
