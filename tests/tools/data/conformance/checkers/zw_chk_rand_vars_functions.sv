// A checker with rand variables constrained by assume properties, a function and a let of
// its own, a checker variable with an initial value kept by always_ff, and default
// clocking and disable iff that its assertions take.
checker zw_k2_fifo_model(logic push, pop, logic [7:0] din, dout, logic clk, rst);
  default clocking @(posedge clk); endclocking
  default disable iff rst;
  rand bit [7:0] probe;
  bit armed = 1'b0;
  int depth = 0;
  function automatic int next_depth(int d, bit p, bit q);
    return d + (p ? 1 : 0) - (q ? 1 : 0);
  endfunction
  let caught = push && din == probe;
  m_stable: assume property ($stable(probe));
  always_ff @(posedge clk) begin
    depth <= next_depth(depth, push, pop);
    if (caught) armed <= 1'b1;
  end
  a_depth: assert property (depth >= 0);
  a_out: assert property (armed && pop |-> ##[0:8] dout == probe);
endchecker
module zw_k2_top(input logic clk, rst, push, pop, input logic [7:0] din, dout);
  zw_k2_fifo_model model (.*);
endmodule
