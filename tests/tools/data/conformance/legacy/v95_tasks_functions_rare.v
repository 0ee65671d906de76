// mode: v95
// Verilog-95 subroutines: functions with ranges, integer and real results, tasks with
// every port direction and local registers, recursion-free calls across instances, and
// disable of a task from outside it.
module vtf_sub;
  reg [3:0] state;
  task bump;
    inout [3:0] v;
    begin
      v = v + 1;
    end
  endtask
endmodule
module vtf_top;
  reg [7:0] a;
  reg [3:0] s;
  integer k;
  real x;
  vtf_sub sub ();
  function [7:0] swap;
    input [7:0] v;
    swap = {v[3:0], v[7:4]};
  endfunction
  function integer count1;
    input [7:0] v;
    integer i;
    begin
      count1 = 0;
      for (i = 0; i < 8; i = i + 1) count1 = count1 + v[i];
    end
  endfunction
  function real half;
    input real v;
    half = v / 2.0;
  endfunction
  task long_wait;
    input [7:0] cycles;
    output done;
    reg [7:0] left;
    begin
      left = cycles;
      done = 0;
      while (left > 0) #1 left = left - 1;
      done = 1;
    end
  endtask
  reg done;
  initial begin
    a = swap(8'h12);
    k = count1(a);
    x = half(3.0);
    s = 4'd2;
    sub.bump(s);
    fork
      long_wait(8'd100, done);
      #5 disable long_wait;
    join
  end
endmodule
