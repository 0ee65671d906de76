// wait_order over elements of an event array and over events reached through an instance,
// and event controls mixing iff-qualified edges with named events.
module st_woe_leaf;
  event done;
  initial #3 -> done;
endmodule
module st_woe_top (input logic clk, en, rst_n);
  event stage [3];
  st_woe_leaf u_leaf ();
  initial begin
    fork
      begin #1 -> stage[0]; #1 -> stage[1]; #1 -> stage[2]; end
      wait_order (stage[0], stage[1], stage[2], u_leaf.done) else $error("stages out of order");
    join
    @(posedge clk iff en or negedge rst_n or stage[1]);
  end
endmodule
