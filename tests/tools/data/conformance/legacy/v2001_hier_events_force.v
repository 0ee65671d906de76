// Hierarchical names in Verilog 2001: triggers and waits on events of instances, disable of a
// block in an instance, force, release and continuous assignment of an instance's net, and
// escaped instance names in paths.
module lg_hier_leaf (a);
  input a;
  event ev;
  wire w;
  reg [7:0] mem [0:3];
  initial begin : blk
    #5 $display("x");
  end
endmodule
module lg_hier_top;
  reg clk;
  wire \inst.out ;
  lg_hier_leaf \u[0] (clk);
  lg_hier_leaf u2 (clk);
  assign u2.w = clk;
  initial begin
    -> u2.ev;
    @(u2.ev) clk = 0;
    disable u2.blk;
    force u2.w = 1'b1;
    release u2.w;
    $display("%h", u2.mem[3]);
    $display("%b", \u[0] .w);
    $display("%b", lg_hier_top.\u[0] .mem[1]);
  end
  specify
  endspecify
endmodule
