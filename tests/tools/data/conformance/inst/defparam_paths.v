// defparam through several levels of hierarchy and into an instance array element.
module in_dp_leaf;
  parameter W = 1;
  reg [W-1:0] r;
endmodule
module in_dp_mid;
  in_dp_leaf l ();
  in_dp_leaf arr [1:0] ();
endmodule
module in_dp_top;
  in_dp_mid m ();
  defparam m.l.W = 8;
  defparam m.arr[1].W = 4, m.arr[0].W = 2;
endmodule
