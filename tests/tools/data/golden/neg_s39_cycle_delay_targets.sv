// A cycle delay inside a non-blocking assignment counts the cycles of the clocking block
// that drives the target: the target is a clocking-block signal, whole or selected, whether
// or not a default clocking is in force (in the unit, a generate block or an enclosing
// unit). A cycle delay before the statement waits and may precede any assignment.
module s39_cycle_delay_clean(input logic clk);
  logic v;
  logic [3:0] vec;
  default clocking cb @(posedge clk);
    output v;
    output vec;
  endclocking
  initial begin
    cb.v <= ##2 1'b1;
    cb.vec[1] <= ##1 1'b0;
    ##1 cb.v <= 1'b0;
    ##1 v <= 1'b1;
  end
endmodule
module neg_s39_cycle_delay_targets(input logic clk);
  logic v, w;
  logic [3:0] vec;
  default clocking cb @(posedge clk);
    output v;
  endclocking
  initial begin
    v <= ##2 1'b1;
    w <= ##1 1'b0;
    vec[0] <= ##1 1'b1;
  end
endmodule
module neg_s39_cycle_delay_nodef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
endmodule
module neg_s39_cycle_delay_withdef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
  default clocking cb @(posedge clk); endclocking
endmodule
module neg_s39_cycle_delay_gendef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
  if (1) begin : g
    default clocking cb @(posedge clk); endclocking
  end
endmodule
module neg_s39_cycle_delay_outer(input logic clk);
  default clocking cb @(posedge clk); endclocking
  module inner(input logic d, output logic q);
    always @(posedge clk) q <= ##1 d;
  endmodule
endmodule
