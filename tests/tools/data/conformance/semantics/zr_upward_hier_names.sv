// Upward lookup of a name by the module name of an instance above, two levels up, downward
// paths, and a task of a child called through its full path before it is seen.
module zr_up_leaf;
  logic [3:0] got, got2;
  initial begin
    #1 got = zr_up_mid.val;
    got2 = zr_up_top.t_val + zr_up_mid.val;
  end
  task automatic show;
    $display("%0d %0d", got, zr_up_mid.val);
  endtask
endmodule

module zr_up_mid;
  logic [3:0] val = 4'd3;
  zr_up_leaf leaf ();
  initial #2 $display(leaf.got, leaf.got2);
endmodule

module zr_up_top;
  logic [3:0] t_val = 4'd5;
  zr_up_mid mid ();
  initial #3 zr_up_top.mid.leaf.show();
  always @(mid.leaf.got) $display(mid.val);
endmodule
