// Clockvars given by expressions: a hierarchical signal, a concatenation and a part select,
// read by parts after the clocking event; sampled-value functions with explicit clocks.
module k45r_sub (input logic clk); logic [7:0] sig; endmodule
module k45r_top (input logic clk, input logic [3:0] a, b);
  k45r_sub u (clk);
  clocking cb @(posedge clk);
    input hx = u.sig;
    input cat = {a, b};
    input sel = a[2:1];
  endclocking
  initial begin
    @(cb);
    if (cb.hx[3:0] == cb.cat[7:4] && cb.sel[0]) $display("%0d", $past(a, 2, 1'b1, @(posedge clk)));
  end
  a1: assert property (@(posedge clk) $sampled(a) == $past(a) || $rose(b[0], @(posedge clk)));
endmodule
