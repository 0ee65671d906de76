module literal_forms_m;
  logic [15:0] a = 16'hab_CD;
  logic [7:0] b = 8 'b 1010_xxzz;
  logic [3:0] c = 'hF, d = 4'sd7, e = -4'sd3;
  logic [63:0] f = '1, g = 'x, h = 'z, i = '0;
  real r1 = 1.5e-3, r2 = 2E10, r3 = 1_000.000_1;
  time t = 1.5ns, t2 = 10us;
  string s = "a\tb\n\"q\"\\ \101 \x41";
  shortreal sr = 1.0;
  logic [7:0] q = 8'D255;
  logic [7:0] o = 8'O17 ;
  logic [3:0] w = 4'b?z?Z;
endmodule
