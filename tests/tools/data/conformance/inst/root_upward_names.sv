// Names through $root, upward references by instance and scope names, and %m in a nested instance.
module in_up_leaf;
  int mine;
  initial begin
    mine = in_up_top.shared;
    $display("%m");
    mine = $root.in_up_top.shared + in_up_mid.level;
  end
endmodule
module in_up_mid;
  int level = 1;
  in_up_leaf l ();
endmodule
module in_up_top;
  int shared = 5;
  in_up_mid m ();
  initial #1 shared = $root.in_up_top.m.l.mine;
endmodule
