module sp_old_style;
  reg [7:0] r;
  integer n;
  function [7:0] reverse;
    input [7:0] in;
    integer i;
    begin
      for (i = 0; i < 8; i = i + 1)
        reverse[i] = in[7 - i];
    end
  endfunction
  function integer clog2;
    input integer value;
    begin
      clog2 = 0;
      for (value = value - 1; value > 0; value = value >> 1)
        clog2 = clog2 + 1;
    end
  endfunction
  function signed [3:0] neg;
    input signed [3:0] x;
    neg = -x;
  endfunction
  function real half;
    input real x;
    half = x / 2.0;
  endfunction
  task pulse;
    input [3:0] count;
    output done;
    reg done;
    integer k;
    begin
      for (k = 0; k < count; k = k + 1) #5;
      done = 1;
    end
  endtask
  reg d;
  localparam W = clog2(16);
  initial begin
    r = reverse(8'b0000_0001);
    n = clog2(33);
    pulse(4'd3, d);
  end
endmodule
