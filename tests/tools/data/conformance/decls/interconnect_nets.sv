// Interconnect nets joining ports of a user net type and of a plain type through a module that only passes them on.
module dc_ic_src (output real r);
  assign r = 2.5;
endmodule
module dc_ic_dst (input real r);
endmodule
module dc_ic_pass (interconnect a, output interconnect b);
  dc_ic_dst d (a);
endmodule
module dc_ic_top;
  interconnect [0:0] w;
  interconnect v;
  dc_ic_src s (w);
  dc_ic_pass p (w, v);
endmodule
