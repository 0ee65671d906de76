// mode: v95
module ol_up_leaf;
  reg [3:0] mine;
  initial begin
    #1 mine = ol_up_top.shared + 1;
    #1 if (ol_up_mid.tag !== 4'h7) $display("FAILED upward name through a module name");
  end
endmodule
module ol_up_mid;
  reg [3:0] tag;
  initial tag = 4'h7;
  ol_up_leaf leaf ();
endmodule
module ol_up_top;
  reg [3:0] shared;
  ol_up_mid mid ();
  initial begin
    shared = 2;
    #3;
    if (mid.leaf.mine !== 3) $display("FAILED downward name");
    if (mid.tag !== 7) $display("FAILED one level down");
    $display("PASSED");
  end
endmodule
