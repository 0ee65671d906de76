// Verilog 95 functions and tasks: ranged and integer and real returns, declarations of
// registers and integers inside, a task with timing controls and a disable of itself, calls
// nested in expressions and a task enabled from a task.
module mw_old_style_v95 (clk, a, y);
  input clk;
  input [7:0] a;
  output [7:0] y;
  reg [7:0] y;
  function [7:0] rev;
    input [7:0] v;
    integer i;
    begin
      for (i = 0; i < 8; i = i + 1)
        rev[i] = v[7 - i];
    end
  endfunction
  function integer ones;
    input [7:0] v;
    integer i;
    begin
      ones = 0;
      for (i = 0; i < 8; i = i + 1)
        ones = ones + v[i];
    end
  endfunction
  function real half;
    input [7:0] v;
    half = v / 2.0;
  endfunction
  task wait_clocks;
    input [3:0] n;
    reg [3:0] k;
    begin
      k = 0;
      while (k < n) begin
        @(posedge clk);
        k = k + 1;
        if (k == 4'hf) disable wait_clocks;
      end
    end
  endtask
  task drive;
    input [7:0] v;
    begin
      wait_clocks(2);
      y = rev(v) ^ ones(v);
    end
  endtask
  initial begin
    drive(a);
    if (half(a) > 1.0) drive(rev(rev(a)));
  end
endmodule
