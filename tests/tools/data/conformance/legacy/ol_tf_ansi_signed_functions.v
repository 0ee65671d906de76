module ol_tf_ansi;
  function signed [7:0] neg (input signed [7:0] a);
    neg = -a;
  endfunction
  function [3:0] add2 (input [3:0] a, input [3:0] b);
    add2 = a + b;
  endfunction
  function integer count_ones (input [7:0] v, input integer upto);
    integer i;
    begin
      count_ones = 0;
      for (i = 0; i < upto; i = i + 1) count_ones = count_ones + v[i];
    end
  endfunction
  task automatic tick (input integer n, output reg [7:0] done);
    begin
      repeat (n) #1;
      done = n;
    end
  endtask
  reg [7:0] d;
  initial begin
    if (neg(8'sd5) !== -8'sd5) $display("FAILED signed function");
    if (add2(4'd9, 4'd8) !== 4'd1) $display("FAILED function result width");
    if (count_ones(8'hFF, 4) !== 4) $display("FAILED two arguments");
    tick(3, d);
    if (d !== 3 || $time !== 3) $display("FAILED task with header ports");
    $display("PASSED");
  end
endmodule
