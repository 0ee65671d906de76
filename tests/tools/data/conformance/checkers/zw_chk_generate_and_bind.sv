// Checkers instantiated inside generate loops and if blocks with the genvar in their
// actuals, bound into a module by bind, and holding a generate loop of assertions of their
// own over a rand const bound.
checker zw_k6_lane(logic [3:0] v, int unsigned idx, event clk);
  rand const bit [1:0] off;
  for (genvar b = 0; b < 4; b++) begin : bits
    c_bit: cover property (@(clk) v[b] && idx == b);
  end
  a_off: assert property (@(clk) v[off] |-> ##1 !v[off]);
endchecker
module zw_k6_dut(input logic clk, input logic [3:0] v [2]);
  for (genvar i = 0; i < 2; i++) begin : g
    zw_k6_lane ln (v[i], i, posedge clk);
    if (i == 1) begin : last
      zw_k6_lane again (v[i] ^ 4'hf, i, negedge clk);
    end
  end
endmodule
module zw_k6_top(input logic clk, input logic [3:0] v [2]);
  zw_k6_dut d (.clk(clk), .v(v));
endmodule
bind zw_k6_dut zw_k6_lane bound (v[0], 0, posedge clk);
