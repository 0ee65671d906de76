// hdlx2: --kernel -m ams --var-usage
// Verilog-AMS usage: contributions only in an analog block, absdelta not in one, and branch
// terminals of equal vector sizes (a scalar terminal fits any).
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
discipline electrical; potential Voltage; flow Current; enddiscipline
discipline switched; domain discrete; enddiscipline
module amsm(a, b, gnd, d, clk);
  inout a, b, gnd, d;
  input clk;
  electrical [3:0] a;
  electrical [1:0] b;
  electrical gnd;
  switched d;
  branch (a, b) br_sizes;
  branch (a[1:0], b) br_fit;
  branch (a, gnd) br_scalar;
  branch (a) br_single;
  real v, w;
  analog begin
    I(gnd) <+ V(gnd) / 1000.0;
    @(absdelta(V(gnd), 0.1)) v = 1.0;
  end
  always @(absdelta(V(gnd), 0.1)) w = 0.0;
  always @(posedge clk) I(gnd) <+ 0.0;
endmodule
