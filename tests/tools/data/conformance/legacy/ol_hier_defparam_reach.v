// mode: v95
module ol_dp_leaf;
  parameter W = 1, V = 0;
  reg [W-1:0] bus;
endmodule
module ol_dp_mid;
  parameter M = 2;
  ol_dp_leaf l1 ();
  ol_dp_leaf l2 ();
  defparam l1.W = M;
endmodule
module ol_dp_top;
  ol_dp_mid m1 ();
  ol_dp_mid m2 ();
  defparam m1.M = 6;
  defparam m2.l2.W = 3, m2.l2.V = 9;
  defparam ol_dp_top.m1.l2.V = 4;
  initial begin
    #1;
    if (m1.l1.W !== 6) $display("FAILED defparam through a parameter");
    if (m2.l2.W !== 3 || m2.l2.V !== 9) $display("FAILED defparam two levels down");
    if (m1.l2.V !== 4) $display("FAILED defparam from the top name");
    if (m2.l1.W !== 2) $display("FAILED default override");
    $display("PASSED");
  end
endmodule
