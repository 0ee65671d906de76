// Interface instances inside generate blocks connected to modules in the same block and
// in another block, modports of them named through the block, and a generated block's
// interface reached from a sibling module instance by an upward name.
interface zw_g17_if;
  logic [3:0] v;
  modport drv(output v);
  modport use_(input v);
endinterface
module zw_g17_w(zw_g17_if.drv p);
  assign p.v = 4'h6;
endmodule
module zw_g17_r(zw_g17_if.use_ p, output logic [3:0] q);
  assign q = p.v;
endmodule
module zw_g17_peek(output logic [3:0] q);
  assign q = zw_g17_top.lane[1].bus.v;
endmodule
module zw_g17_top(output logic [3:0] q0, q1, q2);
  for (genvar i = 0; i < 2; i++) begin : lane
    zw_g17_if bus ();
    zw_g17_w w (.p(bus.drv));
  end
  if (1) begin : readers
    zw_g17_r r0 (.p(lane[0].bus.use_), .q(q0));
    zw_g17_r r1 (.p(lane[1].bus), .q(q1));
  end
  zw_g17_peek pk (.q(q2));
endmodule
