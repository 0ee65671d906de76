// Bit- and part-selects of integers, times, parameters and localparams, indexed selects of a
// parameter by a loop variable, selects of a memory word through a function, and selects
// whose index is an expression with x.
module zy_expr_selects_of_kinds;
  parameter [15:0] P = 16'hbeef;
  parameter Q = 37;
  localparam [7:0] HI = P[15:8];
  localparam LOW_BIT = Q[0];
  integer i, k;
  time t;
  reg [3:0] mem [0:3];
  reg b;
  function [3:0] word(input [1:0] at);
    word = mem[at];
  endfunction
  initial begin
    i = -2;
    if (i[0] !== 1'b0 || i[31] !== 1'b1 || i[7:4] !== 4'hf) $display("FAILED 1");
    i[3:0] = 4'h5;
    if (i !== -11) $display("FAILED 2 %0d", i);
    t = 64'h1_0000_0000;
    if (t[32] !== 1'b1 || t[31:0] !== 0) $display("FAILED 3");
    if (HI !== 8'hbe || LOW_BIT !== 1) $display("FAILED 4");
    for (k = 0; k < 16; k = k + 4)
      if (P[k +: 4] === 4'bx) $display("FAILED 5");
    mem[2] = 4'b1010;
    if (word(2)  !== 4'b1010 || mem[2][3] !== 1'b1 || mem[2][2:1] !== 2'b01) $display("FAILED 6");
    b = P[4'bx];
    if (b !== 1'bx) $display("FAILED 7");
    b = Q[40];
    if (b !== 1'bx) $display("FAILED 8");
    $display("PASSED");
  end
endmodule
