// Verilog-2001 pad model and bench: attributes on ports, signed parameters, real parameters
// into integer localparams, delays on net declarations and min:typ:max assigns, real arrays
// shifted on a named event, fork/join with named blocks, wait, force and release; a monitor
// reading generate-loop registers of a sibling through names from the top.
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
module vqd_gen_mon;
  initial #10 $display("%h %0d", vqd_gen_tb.dut.g[1].r, vqd_gen_tb.count);
  always @(vqd_gen_tb.dut.g[0].r) $display("g0 changed");
endmodule
module vqd_gen_dut (input clk);
  genvar i;
  for (i = 0; i < 2; i = i + 1) begin : g
    reg [3:0] r = i;
    always @(posedge clk) r <= r + 1;
  end
endmodule
module vqd_gen_tb;
  reg clk = 0;
  integer count = 0;
  vqd_gen_dut dut (.clk(clk));
  vqd_gen_mon mon ();
  always #1 begin clk = ~clk; count = count + 1; end
  initial begin
    #2 $display("%h", dut.g[0].r);
    $finish;
  end
endmodule
