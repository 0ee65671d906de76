// interconnect nets connecting ports of different net types through a unit, as an array,
// and passed down through a port of the unit declared interconnect.
module zw_n1_drv(output logic [3:0] o);
  assign o = 4'h9;
endmodule
module zw_n1_rcv(input wire [3:0] i);
endmodule
module zw_n1_pass(interconnect [3:0] link);
  zw_n1_rcv r (.i(link));
endmodule
module zw_n1_top;
  interconnect [3:0] bus;
  interconnect [3:0] lanes [0:1];
  zw_n1_drv d (.o(bus));
  zw_n1_rcv r (.i(bus));
  zw_n1_drv d2 (.o(lanes[0]));
  zw_n1_pass p (.link(lanes[0]));
endmodule
