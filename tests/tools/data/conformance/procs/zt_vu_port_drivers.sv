// Variables driven in slices by outputs of several instances and a continuous assignment,
// inputs with default values left unconnected, and .* connections.
module zt_vup_leaf(input logic [3:0] d, input logic en = 1'b1, output logic [3:0] o);
  assign o = en ? d : '0;
endmodule

module zt_vup_top(input logic [3:0] d, output logic [3:0] o);
  logic [11:0] bus;
  logic en;
  zt_vup_leaf u0(.d(d), .o(bus[3:0]));
  zt_vup_leaf u1(.d(bus[3:0]), .en(1'b0), .o(bus[7:4]));
  zt_vup_leaf u2(.*);
  assign bus[11:8] = bus[7:4] ^ bus[3:0];
  assign en = ^bus;
endmodule
