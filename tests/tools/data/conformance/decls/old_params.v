module de_old_params (a, y);
  parameter WIDTH = 4, DEPTH = 2;
  parameter integer I = 5;
  parameter real RR = 2.0;
  parameter [WIDTH-1:0] INIT = 0;
  localparam L = WIDTH * DEPTH;
  input [WIDTH-1:0] a;
  output [WIDTH-1:0] y;
  assign y = a ^ INIT;
endmodule
module de_old_params_top;
  wire [7:0] a, y;
  de_old_params #(8, 3) u (a, y);
  de_old_params u2 (a[3:0], y[3:0]);
  defparam u2.WIDTH = 4;
endmodule
