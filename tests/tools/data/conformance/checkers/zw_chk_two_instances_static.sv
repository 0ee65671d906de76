// One checker instantiated twice in a module, once in a generate loop and in an always
// block: each instance keeps its own checker variables, written by the checker's own
// always_ff only.
checker zw_k4_track(logic clk, logic en, logic [3:0] d);
  logic [3:0] last = '0;
  int unsigned hits = 0;
  always_ff @(posedge clk) begin
    if (en) last <= d;
    hits <= hits + (en ? 1 : 0);
  end
  a_keep: assert property (@(posedge clk) !en |=> last == $past(last));
endchecker
module zw_k4_top(input logic clk, input logic [1:0] en, input logic [3:0] d);
  zw_k4_track t0 (clk, en[0], d);
  zw_k4_track t1 (clk, en[1], ~d);
  for (genvar i = 0; i < 2; i++) begin : g
    zw_k4_track tg (clk, en[i], d ^ 4'(i));
  end
  always @(posedge clk) zw_k4_track tp (clk, en[0] & en[1], d);
endmodule
