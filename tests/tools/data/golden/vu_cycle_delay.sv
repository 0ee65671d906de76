// hdlx2: -m sv2017 --var-usage
// Intra-assignment controls of non-blocking assignments to a clocking block: a cycle delay
// drives the block's output; a clocking-block output takes no delay. (A cycle delay in an
// assignment to anything else is refused at analysis: neg_s39_cycle_delay_targets.)
module drive(input logic clk, d);
  clocking cb @(posedge clk); output q; endclocking
  logic q;
  always @(posedge clk) cb.q <= ##1 d;
endmodule
module drive_delay(input logic clk, d);
  clocking cb @(posedge clk); output q; endclocking
  logic q;
  always @(posedge clk) cb.q <= #1 d;
endmodule
