// Switches with delays of one to three values, bidirectional switches with control delays, and charge storage nets.
module gt_switch_delays (inout io_a, io_b, input ctl, d, output y);
  trireg (small) store;
  wire mid;
  nmos #(1, 2, 3) n1 (mid, d, ctl);
  pmos #5 p1 (mid, d, ctl);
  cmos #(1:2:3) c1 (y, mid, ctl, ~ctl);
  tranif1 #(2, 3) t1 (io_a, io_b, ctl);
  rtranif0 #4 t2 (io_a, store, ctl);
  tran t3 (store, io_b);
endmodule
