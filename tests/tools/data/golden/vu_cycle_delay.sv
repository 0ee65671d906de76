// hdlx2: -m sv2017 --var-usage
// Intra-assignment controls of non-blocking assignments: a cycle delay needs a default
// clocking in the unit (anywhere among its items, generate blocks included) or in a unit
// enclosing it, unless it drives a clocking block; a clocking-block output takes no delay.
module nodef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
endmodule
module withdef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
  default clocking cb @(posedge clk); endclocking
endmodule
module gendef(input logic clk, d, output logic q);
  always @(posedge clk) q <= ##2 d;
  if (1) begin : g
    default clocking cb @(posedge clk); endclocking
  end
endmodule
module outer(input logic clk);
  default clocking cb @(posedge clk); endclocking
  module inner(input logic d, output logic q);
    always @(posedge clk) q <= ##1 d;
  endmodule
endmodule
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
