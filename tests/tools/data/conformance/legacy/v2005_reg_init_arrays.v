// Verilog-2005 forms: reg declarations with initialisers, integer, time and realtime arrays,
// real and realtime variables, multi-dimensional arrays, real and typed parameters, and
// specparams among module items.
module lg_reg_init;
  reg r0 = 1'b0;
  reg [7:0] r8 = 8'hA5, r8b = 8'd3;
  reg signed [15:0] rs = -16'sd5;
  integer i = 10, ia [0:3];
  time t = 0, ta [1:0];
  real x = 1.25, xa [0:1];
  realtime rt = 2.5, rta [0:2];
  reg [3:0] mem2 [0:1][0:3];
  parameter real PR = 3.5;
  parameter integer PI = 7;
  parameter signed [7:0] PS = -8'sd2;
  localparam realtime LRT = 1.5;
  specparam SP = 4, SP2 = 1:2:3;
  initial begin
    ia[1] = i + PI;
    ta[0] = $time;
    xa[1] = x * PR;
    rta[2] = $realtime + LRT;
    mem2[1][2] = r8[3:0];
    r0 = &r8b ^ rs[0] ^ (PS < 0);
  end
endmodule
