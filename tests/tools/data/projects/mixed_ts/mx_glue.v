`timescale 1ns / 1ps
module mx_glue (clk, rst, start_raw, busy, slow);
  input clk, rst, start_raw;
  output busy, slow;
  wire start, tick, start_s;
  mx_sync u_sync (.clk(clk), .d(start_raw), .q(start_s));
  mx_pulse u_pulse (.clk(clk), .lvl(start_s), .pulse(start));
  mx_div #(.N(25)) u_div (.clk(clk), .rst(rst), .tick(tick));
  mx_fsm u_fsm (.clk(clk), .rst(rst), .tick(tick), .start(start), .busy(busy));
  mx_delay u_dly (.a(busy), .y(slow));
endmodule
