// Sequence local variables, typed sequence and let formals, a property with a local, and
// names shadowing module signals.
module zs_sl_top (input logic clk, rst, input logic [7:0] data, input logic vld);
  logic [7:0] v;
  let max(int a, int b) = a > b ? a : b;
  let inrange(logic [7:0] v, int lo = 0, int hi = 255) = v >= lo && v <= hi;
  sequence s_cap(logic [7:0] data, bit vld);
    logic [7:0] v;
    (vld, v = data) ##1 (data == v + 1);
  endsequence
  property p_seen(int lim);
    int cnt;
    @(posedge clk) disable iff (rst) (vld, cnt = 0) ##1 (vld, cnt++) [*1:3] |-> cnt <= lim;
  endproperty
  a1 : assert property (@(posedge clk) s_cap(data, vld));
  a2 : assert property (p_seen(max(2, 3)));
  a3 : assert property (@(posedge clk) vld |-> inrange(data, 1));
  always_comb v = 8'(max(data, 4));
endmodule
