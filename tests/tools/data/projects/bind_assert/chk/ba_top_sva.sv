module ba_top_sva (input logic clk, input logic rst_n, input logic [3:0] req, input logic [3:0] gnt);
  a_grant_follows: assert property (@(posedge clk) disable iff (!rst_n) |req |-> ##[0:16] |gnt);
endmodule
