module as_ports (input wire [3:0] i, output logic [3:0] o, output var logic v, inout wire io);
  assign o = i;
  always_comb v = |i;
  assign io = i[0] ? 1'bz : 1'b0;
endmodule
