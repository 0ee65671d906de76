// A checker with its own variables, an always_ff, a function, a rand free variable and an assume.
checker ck_counter (logic clk, logic inc, logic [3:0] seen);
  logic [3:0] count = '0;
  rand bit [1:0] pick;
  function automatic logic [3:0] next(logic [3:0] v); return v + 1; endfunction
  always_ff @(posedge clk) if (inc) count <= next(count);
  m_pick: assume property (@(posedge clk) pick != 2'b11);
  a_seen: assert property (@(posedge clk) seen <= count || pick == 0);
endchecker
module ck_vars_top (input logic clk, inc, input logic [3:0] seen);
  ck_counter c (clk, inc, seen);
endmodule
