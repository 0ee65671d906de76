module in_wc_child (input logic a, b, output logic y, z);
  assign y = a;
  assign z = b;
endmodule
module in_wc_top;
  logic a, b, y, z2;
  in_wc_child u (.z(z2), .*);
endmodule
