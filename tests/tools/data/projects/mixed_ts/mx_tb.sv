`timescale 1ns / 1ps
module mx_tb;
  logic clk = 0, rst = 1, start = 0;
  wire busy, slow;
  always #5 clk = !clk;
  mx_glue dut (.clk, .rst, .start_raw(start), .busy, .slow);
  initial begin
    repeat (3) @(posedge clk);
    rst = 0;
    start <= 1;
    @(posedge clk) start <= 0;
    wait (busy);
    wait (!busy);
    $display("done at %t", $realtime);
    $finish;
  end
endmodule
