// Every built-in integral and real type, signed and unsigned variants, and their defaults.
module ty_builtins_all;
  bit b; logic l; reg r;
  byte y; shortint si; int i; longint li; integer g; time t;
  byte unsigned yu; int unsigned iu; longint unsigned lu; integer signed gs;
  bit signed [7:0] bs; logic unsigned [7:0] lu8;
  shortreal sr; real rl; realtime rt;
  initial begin
    b = 1; l = 'x; r = 'z;
    y = -128; si = 16'h7fff; i = -1; li = 64'h1; g = 'x; t = 5;
    yu = 255; iu = 32'hffff_ffff; lu = '1; gs = -3;
    bs = -1; lu8 = bs;
    sr = 1.5; rl = sr; rt = 2.0;
  end
endmodule
