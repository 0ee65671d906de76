// Hierarchical names: upward by module name, downward through instances and generate blocks,
// from $root, and into a nested module; a nested module using a signal of its parent and an
// extern module declaration matched by the unit that follows.
extern module mw_hr_ext #(parameter int W = 2) (input logic [W-1:0] d, output logic q);

module mw_hr_ext #(parameter int W = 2) (input logic [W-1:0] d, output logic q);
  assign q = |d;
endmodule

module mw_hr_leaf (input logic clk);
  logic [3:0] count;
  always_ff @(posedge clk) count <= count + 1;
  logic seen_top;
  assign seen_top = mw_hier_root_nested.flag;
endmodule

module mw_hier_root_nested (input logic clk);
  logic flag;
  logic q;
  mw_hr_leaf l1 (clk);
  mw_hr_ext #(.W(3)) e1 (.d(l1.count[2:0]), .q);
  module mw_hr_inner;
    logic [3:0] copy;
    assign copy = l1.count;
  endmodule
  mw_hr_inner in1 ();
  if (1) begin : g
    logic [3:0] mirror;
    assign mirror = in1.copy;
  end
  assign flag = $root.mw_hier_root_nested.g.mirror[0] ^ l1.count[1];
endmodule
