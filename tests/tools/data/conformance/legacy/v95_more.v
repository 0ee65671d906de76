// mode: v95
module lg_v95_more (clk, rst, d, q, qb);
  input clk, rst;
  input [3:0] d;
  output [3:0] q;
  output qb;
  reg [3:0] q;
  wire qb;
  parameter DELAY = 1;
  integer i;
  assign #DELAY qb = ~q[0];
  always @(posedge clk or posedge rst)
    if (rst) q = 4'b0;
    else q = d;
  task clear;
    input [3:0] mask;
    begin
      q = q & ~mask;
    end
  endtask
  function [3:0] inv;
    input [3:0] v;
    inv = ~v;
  endfunction
  initial begin
    for (i = 0; i < 4; i = i + 1) #1;
    clear(4'b0011);
    q = inv(q);
  end
endmodule
