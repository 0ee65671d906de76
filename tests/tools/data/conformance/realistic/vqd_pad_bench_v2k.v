// Verilog-2001 pad model and bench: attributes on ports, signed parameters, real parameters
// into integer localparams, delays on net declarations and min:typ:max assigns, real arrays
// shifted on a named event, fork/join with named blocks, wait, force and release.
`timescale 1ns/10ps
module vqd_pad_dev (
  (* keep = "true" *) input wire clk,
  input wire signed [7:0] a,
  (* mark *) output reg signed [8:0] y,
  inout wire [3:0] pad
);
  parameter signed [7:0] BIAS = -8'sd3;
  parameter real GAIN = 1.5e-1;
  parameter integer TAPS = 3;
  localparam [31:0] GAIN_Q = GAIN * 256;
  specparam T_SETUP = 0.2;
  wire signed [7:0] #(1, 2) a_d = a;
  wire [3:0] pad_o;
  reg oe;
  assign #(1:2:3, 2:3:4) pad = oe ? pad_o : 4'bz;
  assign pad_o = y[3:0];
  real acc [0:TAPS-1];
  event sampled;
  integer k;
  always @(posedge clk) begin
    y <= $signed(a_d) + BIAS;
    -> sampled;
  end
  always @* oe = y[8];
  always @(sampled) begin
    for (k = TAPS - 1; k > 0; k = k - 1) acc[k] = acc[k-1];
    acc[0] = $itor(y) * GAIN;
  end
endmodule
module vqd_pad_tb;
  reg clk = 1'b0;
  reg signed [7:0] a;
  wire signed [8:0] y;
  wire [3:0] pad;
  vqd_pad_dev #(.BIAS(8'sd1), .GAIN(0.5)) dut (.clk(clk), .a(a), .y(y), .pad(pad));
  always #5 clk = !clk;
  initial begin
    a = 0;
    repeat (3) @(posedge clk);
    fork
      begin : drive
        a = -8'sd5;
        #20 a = 8'sd7;
      end
      begin : watch
        wait (y == 9'sd8);
        $display("seen at %t, acc0=%f", $time, dut.acc[0]);
      end
    join
    force dut.oe = 1'b0;
    #10 release dut.oe;
    @(dut.sampled) $display("%0d", y);
    $finish;
  end
endmodule
