// mode: v95
module ol_tf_hier_sub;
  reg [7:0] stored;
  task put;
    input [7:0] v;
    stored = v;
  endtask
  function [7:0] get;
    input dummy;
    get = stored;
  endfunction
endmodule
module ol_tf_hier_top;
  ol_tf_hier_sub u0 ();
  ol_tf_hier_sub u1 ();
  initial begin
    u0.put(8'h11);
    u1.put(8'h22);
    if (u0.get(0) !== 8'h11 || u1.get(0) !== 8'h22) $display("FAILED hierarchical calls");
    if (u1.stored !== 8'h22) $display("FAILED hierarchical variable");
    $display("PASSED");
  end
endmodule
