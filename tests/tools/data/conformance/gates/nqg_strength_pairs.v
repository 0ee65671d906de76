// Drive strengths on gates in either order, with highz on the side a three-state or logic
// gate may leave undriven, weak and pull levels, and pull gates with one strength.
module nqg_strengths (input a, b, en, output y1, y2, y3, y4, y5, y6, output p1, p0);
  and (strong0, weak1) (y1, a, b);
  or (pull1, supply0) (y2, a, b);
  nor (highz1, strong0) (y3, a, b);
  xnor (strong1, highz0) (y4, a, b);
  bufif0 (weak0, weak1) #3 (y5, a, en);
  not (supply0, pull1) #(1, 2) (y6, a);
  pullup (pull1) (p1);
  pulldown (strong0) (p0);
endmodule
