// Assertions and covers in generate loops and conditions using the genvar in delays and selects, with labels per iteration.
module ze_gen_asserts #(parameter int N = 4) (input logic clk, input logic [N-1:0] req, gnt);
  for (genvar i = 0; i < N; i++) begin : g_lane
    a_gnt: assert property (@(posedge clk) req[i] |-> ##[0:i+1] gnt[i]);
    if (i > 0) begin : g_order
      a_pri: assert property (@(posedge clk) gnt[i] |-> !gnt[i-1]);
    end
    c_lane: cover property (@(posedge clk) req[i] ##(i) gnt[i]);
  end
  a_any: assert property (@(posedge clk) |req |-> ##[1:N] |gnt);
endmodule
