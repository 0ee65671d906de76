module gt_switches (inout io1, io2, input ctl, nctl, input d, output o1, o2, o3, o4);
  wire [3:0] bus_a, bus_b;
  wire [3:0] gates;
  nmos (o1, d, ctl);
  pmos #1 (o2, d, ctl);
  rnmos (o3, d, ctl);
  rpmos (o4, d, ctl);
  cmos c1 (o1, d, ctl, nctl);
  rcmos (o2, d, ctl, nctl);
  tran (io1, io2);
  rtran t2 (io1, io2);
  tranif0 (io1, io2, ctl);
  tranif1 #(1, 2) (io1, io2, ctl);
  rtranif0 (io1, io2, nctl);
  rtranif1 (io1, io2, nctl);
  tranif1 tarr [3:0] (bus_a, bus_b, gates);
  nmos narr [3:0] (bus_a, bus_b, gates);
endmodule
