// Crosses of plain variables that become implicit coverpoints, a covergroup sampled on a
// named event, formals used in iff guards, bins and option values, and covergroups
// instantiated in a generate loop.
module cv_implicit_cross (input logic clk, input logic [1:0] a, b, input logic en);
  event sample_now;
  covergroup cg_plain @(sample_now);
    ab : cross a, b;
    cp_a : coverpoint a;
    a_en : cross cp_a, en;
  endgroup
  covergroup cg_formals (input int w, input logic [1:0] special, ref logic gate) @(posedge clk);
    option.weight = w;
    option.at_least = w + 1;
    coverpoint a iff (gate) {
      bins hit = {special};
      bins rest[] = {[0:3]} with (item != special);
    }
  endgroup
  cg_plain plain = new;
  logic g = 1;
  for (genvar i = 0; i < 3; i++) begin : g_cov
    cg_formals cov = new(i + 1, 2'(i), g);
  end
  always @(posedge clk) if (en) -> sample_now;
endmodule
