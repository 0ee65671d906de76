// Procedural continuous assignments and forces whose targets are concatenations and
// hierarchical names, event lists mixing "or" and commas, and edges of vectors.
module zy_pac_sub;
  reg [3:0] r;
  wire [3:0] w = r;
endmodule

module zy_proc_assign_concat;
  reg [3:0] a, b;
  reg [7:0] src;
  wire [3:0] n1, n2;
  reg clk;
  integer edges;
  zy_pac_sub u ();
  assign n1 = src[3:0], n2 = src[7:4];
  always @(posedge src or negedge clk, a or b) edges = edges + 1;
  initial begin
    edges = 0; src = 8'h12; clk = 1;
    assign {a, b} = src;
    #1 if (a !== 4'h1 || b !== 4'h2) $display("FAILED 1");
    deassign {a, b};
    force {n2, n1} = 8'hff;
    force u.r = 4'h9;
    force u.w[0] = 1'b0;
    #1 if (u.w !== 4'h8 || n1 !== 4'hf) $display("FAILED 2");
    release {n2, n1};
    release u.w[0];
    release u.r;
    #1 clk = 0;
    $display("PASSED");
  end
endmodule
