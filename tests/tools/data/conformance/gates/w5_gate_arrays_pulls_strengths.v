// Gate and switch arrays, pullup and pulldown with one and two strengths, nets with drive
// strengths, a trireg with charge strength and decay delay, min:typ:max gate delays.
module w5_gate_arrays(inout [3:0] bus, input [3:0] a, input en, output [3:0] y);
  bufif1 b[3:0] (bus, a, en);
  not #(1.2, 3.4) n[3:0] (y, bus);
  tranif1 t[1:0] (bus[1:0], bus[3:2], en);
  wire (pull1, strong0) pw = en;
  wire (supply0, supply1) sw = en;
  wire (weak1, highz0) hw = en;
  trireg (small) #(1, 2, 50) tr;
  pullup (pull1) (bus[0]);
  pulldown (weak0, weak1) pdx (bus[1]);
  pullup (strong1, strong0) pux (bus[2]);
  cmos #(1, 2) (y[0], a[0], en, ~en);
  buf (strong1, weak0) b2 (y[1], y[2], a[1]);
  xnor #(1:2:3) (y[3], a[2], a[3], en);
  nor (supply0, supply1) #0 g0 (tr, a[0], a[1]);
endmodule
