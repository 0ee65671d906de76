// Module, gate and switch instantiations.
module s #(parameter W = 1, V = 2) (input x);
endmodule
module mixed(input x);
  s #(1, .W(2)) u(x);
endmodule
module extra_comma(input x);
  s #(1, , 2) u(x);
endmodule
module overrides(input x);
  s #(.W(1), .W(2)) u(x);
endmodule
module gates(input a, b, c);
  wire o, p;
  and (o);
  tran #1 t(a, b);
  and #(1, 2, 3) g3(o, a, b);
  and (strong0) g4(o, a, b);
  nmos (strong0, strong1) n1(o, a, b);
  pullup (strong0) pu(p);
  pulldown (highz0) pd(p);
  bufif0 b1(o, a);
  cmos c1(o, a, b, c);
  pullup pu2(o, p);
  and g5(o, , b);
endmodule
