// Switch and pull primitives in instance arrays, pull gates with a strength given alone,
// resistive switches with three delays, bidirectional switches with control vectors, and
// gates whose outputs drive a wired net together.
module zy_gate_switch_strength_arrays(inout [3:0] bus, inout [3:0] side, input [3:0] ctl, input d, output wor wired);
  pullup (pull1) pu [3:0] (bus);
  pulldown (weak0) pd [1:0] (side[1:0]);
  tranif1 #(1, 2) sw [3:0] (bus, side, ctl);
  rnmos #(1, 2, 3) rn [3:0] (side, bus, ctl);
  rpmos rp [1:0] (side[3:2], bus[1:0], ctl[3:2]);
  cmos cm [1:0] (bus[3:2], side[1:0], ctl[1:0], ~ctl[3:2]);
  rtran rt [1:0] (bus[1:0], side[3:2]);
  bufif0 (weak0, weak1) b0 (wired, d, ctl[0]);
  notif1 (pull0, pull1) #(2:3:4) n1 (wired, d, ctl[1]);
  and (highz0, strong1) a0 (wired, d, ctl[2]);
endmodule
