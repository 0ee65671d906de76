// Literal corners: upper-case bases and signs, every unknown digit, unsized based
// forms, underscores between digits, reals with exponents of every shape, time literals
// of every unit and fixed-point values.
module nlc_top;
  logic [15:0] a = 16'SB1010_xxxx_zzzz_????;
  logic [11:0] b = 12'O7_7_7_7;
  logic [31:0] c = 'O17;
  logic signed [7:0] d = -8'Sd5;
  logic [3:0] e = 4'b1x?Z;
  logic f = 1'bX;
  logic [31:0] g = 'hZ;
  logic [63:0] h = 64'hDEAD_beef_0000_FFFF;
  logic [7:0] k = 8'D2_5_5;
  real r0 = 1_000.5e-3;
  real r1 = 1E3;
  real r2 = 2.5E+2;
  real r3 = 0.000_1;
  real r4 = 3e0;
  time t0 = 100fs;
  realtime t1 = 2.5ps;
  realtime t2 = 1.25us;
  time t3 = 1s;
  time t4 = 10ms;
  time t5 = 7ns;
  initial begin
    #1step;
    #0.5ns;
    $display("%b %o %h %d %b %b %h %h %d", a, b, c, d, e, f, g, h, k);
    $display("%f %e %g %f %f %t %t", r0, r1, r2, r3, r4, t0, t1);
  end
endmodule
