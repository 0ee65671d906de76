// Verilog 2001 subprograms: automatic recursive functions, static tasks keeping their
// variables, functions with ranged, signed, integer and real return types, constant
// functions in parameter values, and tasks with every direction.
module sb_v2k_subprogs;
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  function [7:0] rev;
    input [7:0] v;
    integer i;
    for (i = 0; i < 8; i = i + 1) rev[i] = v[7 - i];
  endfunction
  function signed [3:0] neg;
    input signed [3:0] v;
    neg = -v;
  endfunction
  function real half;
    input real v;
    half = v / 2.0;
  endfunction
  function integer clog2;
    input integer v;
    for (clog2 = 0; v > 1; clog2 = clog2 + 1) v = v >> 1;
  endfunction
  parameter DEPTH = 20;
  localparam AW = clog2(DEPTH);
  task count;
    output [AW:0] c;
    inout [7:0] acc;
    input [7:0] inc;
    reg [AW:0] calls;
    begin
      calls = calls + 1;
      c = calls;
      acc = acc + inc;
    end
  endtask
  reg [AW:0] c;
  reg [7:0] acc;
  real r;
  initial begin
    acc = rev(8'h01) + fact(4) + neg(4'sd3);
    r = half(3.0);
    count(c, acc, 8'd2);
  end
endmodule
