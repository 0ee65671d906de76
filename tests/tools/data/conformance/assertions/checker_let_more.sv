module ac_more (input logic clk, rst, a, b, input logic [3:0] v);
  let max2(x, y) = (x > y) ? x : y;
  let in_range(val, lo = 0, hi = 15) = val >= lo && val <= hi;
  let rising(s) = $rose(s);
  checker ck_handshake (logic req, logic ack, event clock = $inferred_clock, logic reset = $inferred_disable);
    default clocking @clock; endclocking
    default disable iff reset;
    property p_ack; req |-> ##[1:3] ack; endproperty
    a_ack: assert property (p_ack);
    c_req: cover property (req);
  endchecker
  checker ck_range (logic [3:0] value, int lo, int hi);
    a_r: assert property (@(posedge clk) value >= lo && value <= hi);
  endchecker
  ck_handshake u_hs (a, b, posedge clk, rst);
  ck_range u_rg (v, 0, 12);
  logic [3:0] m;
  always_comb m = max2(v, 4'd3);
  a_let: assert property (@(posedge clk) in_range(v) && in_range(v, 1));
  a_rise: assert property (@(posedge clk) rising(a) |-> ##1 b);
endmodule
