// Continuous and procedural drivers of distinct elements: array elements and struct members
// from separate assigns and always_comb blocks, halves of a packed vector, elements of an
// array from two always_ff blocks, and an always_latch.
module zv_sed_top(input logic clk, input logic [3:0] d);
  logic [3:0] arr [4];
  struct { logic a; logic [2:0] b; } s;
  logic [7:0] pk;
  logic [3:0] ff [2];
  logic lat;
  int cnt;
  assign arr[0] = d;
  assign arr[1] = ~d;
  always_comb arr[2] = d + 1;
  always_comb begin arr[3] = 0; arr[3][0] = d[0]; end
  assign s.a = d[0];
  always_comb s.b = d[3:1];
  assign pk[3:0] = d;
  assign pk[7:4] = d;
  always_ff @(posedge clk) ff[0] <= d;
  always_ff @(posedge clk) ff[1] <= ~d;
  always_latch if (clk) lat <= d[0];
  function automatic void incr(ref int c); c++; endfunction
  always_ff @(posedge clk) cnt <= cnt + 1;
endmodule
