// SystemVerilog literals: unbased unsized fills in sized, self-determined and pattern
// contexts, time literals of every unit, reals with exponents assigned to shortreal,
// integers beyond 32 bits, and string literals with every escape.
module mw_sv_number_forms;
  logic [15:0] w = '1, w0 = '0, wx = 'x, wz = 'Z;
  logic [3:0][3:0] grid = '{default: '1};
  time t = 10ns + 1.5us + 2ms + 3s + 100ps + 7fs + 0.5ns;
  realtime rt = 2.0ns;
  shortreal sr = 1.25e-2;
  longint big = 64'sh7fff_ffff_ffff_ffff, neg = -64'sd9_223_372_036_854_775_807;
  string s = "a\tb\nc\\d\"e\101\x42\v\f\a\063";
  initial begin
    #1ns w = ~'0;
    #(2.5ns) w0 = '1 >> 3;
    #1step wx = {'1, 4'b0};
  end
endmodule
