// A cycle delay needs a default clocking of its unit: one declared in generate blocks of
// any depth (for, if, case), after declarations, net values, continuous assignments and
// instances, is found; one of a nested module only, or none at all, is not.
module s42_clk_leaf(input logic a, output logic b);
  assign b = a;
endmodule
module s42_clk_for(input logic clk);
  logic a, b;
  wire w = a;
  assign b = a;
  s42_clk_leaf u(.a(a), .b());
  initial ##1 a = 1'b0;
  for (genvar i = 0; i < 1; i++) begin : g
    if (1) begin : h
      default clocking cb @(posedge clk); endclocking
    end
  end
endmodule
module s42_clk_case(input logic clk);
  logic a;
  initial ##2 a = 1'b1;
  case (1)
    0: begin : n end
    default: begin : d
      default clocking cb @(negedge clk); endclocking
    end
  endcase
endmodule
module neg_s42_clk_none(input logic clk);
  logic a, b;
  wire w = a;
  assign b = a;
  s42_clk_leaf u(.a(a), .b());
  initial ##1 a = 1'b0;
endmodule
module neg_s42_clk_inner_only(input logic clk);
  logic a;
  initial ##1 a = 1'b0;
  module s42_clk_inner;
    default clocking cb @(posedge clk); endclocking
  endmodule
endmodule
