// Verilog 95 tasks and functions with declarations in their bodies, a function of a range and a task with timing.
module lg95_subprogs;
  reg [7:0] v;
  integer n;
  function [7:0] rev;
    input [7:0] x;
    integer k;
    begin
      for (k = 0; k < 8; k = k + 1) rev[k] = x[7 - k];
    end
  endfunction
  function integer ones;
    input [7:0] x;
    integer k;
    begin
      ones = 0;
      for (k = 0; k < 8; k = k + 1) ones = ones + x[k];
    end
  endfunction
  task pulse;
    output [7:0] o;
    input [7:0] i;
    begin
      #1 o = i;
      #1 o = 0;
    end
  endtask
  initial begin
    v = rev(8'h0f);
    n = ones(v);
    pulse(v, 8'haa);
  end
endmodule
