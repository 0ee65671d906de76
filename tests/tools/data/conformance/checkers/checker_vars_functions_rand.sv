// A checker with free (rand) variables, const rand, a function, a let, a covergroup,
// always_comb and always_ff processes and an assume on a free variable.
checker ch_free_vars (logic clk, logic [7:0] data, logic valid);
  rand bit [7:0] pick;
  rand const bit [2:0] lane;
  bit [7:0] last;
  function automatic bit is_even(bit [7:0] v); return v[0] == 0; endfunction
  let same(x, y) = x == y;
  always_ff @(posedge clk) if (valid) last <= data;
  m_pick : assume property (@(posedge clk) pick != 8'hff);
  a_match : assert property (@(posedge clk) valid && same(data, pick) |=> is_even(last) || data[lane]);
  covergroup cg_lane @(posedge clk);
    coverpoint lane;
  endgroup
  cg_lane cov = new();
endchecker
module ch_free_vars_top (input logic clk, v, input logic [7:0] d);
  ch_free_vars chk (clk, d, v);
endmodule
