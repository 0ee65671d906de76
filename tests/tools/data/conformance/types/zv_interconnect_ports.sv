// Interconnect nets connecting ports of different net types through a level of hierarchy,
// an interconnect array and an interconnect port.
module zv_icp_leaf (input wire [1:0] a, output wire y);
  assign y = &a;
endmodule

module zv_icp_mid (interconnect [1:0] pass, interconnect out);
  zv_icp_leaf u (.a(pass), .y(out));
endmodule

module zv_icp_top;
  interconnect [1:0] link;
  interconnect res;
  interconnect arr [0:1];
  wire [1:0] src = 2'b11;
  wire y;
  assign link = src;
  zv_icp_mid m (.pass(src), .out(y));
endmodule
