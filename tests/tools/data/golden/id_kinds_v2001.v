// hdlx2: -m v2001
// Kinds of variables and nets in Verilog 2001: procedural and continuous targets.
module m(i, o);
  input i; output o;
  reg r; wire w;
  assign r = i;
  initial w = 1;
  assign o = i;
endmodule
