module ty_builtin;
  bit b; logic l; reg r; byte by; shortint si; int i; longint li; integer ig; time t;
  shortreal sr; real re; realtime rt; string s; chandle ch; event ev;
  bit signed [7:0] bs; logic unsigned [3:0] lu; int unsigned iu; byte unsigned bu;
  integer signed is; longint unsigned lu2;
  initial begin
    b = 1; l = 'x; r = 1'bz; by = -1; si = 16'h7fff; i = 32'd7; li = 64'd9; ig = -3; t = $time;
    sr = 1.25; re = 2.5; rt = $realtime; s = "x"; ch = null; -> ev;
  end
endmodule
