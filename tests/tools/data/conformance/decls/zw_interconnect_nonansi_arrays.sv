// interconnect as a non-ANSI port of a unit, a bundle of interconnect nets across an
// array of instances, and an interconnect port taking a net of a user nettype.
nettype real zw_n6_volt_t;
module zw_n6_tap(input zw_n6_volt_t v);
endmodule
module zw_n6_route(a, b);
  inout interconnect a;
  inout interconnect [1:0] b;
  zw_n6_tap t (.v(a));
endmodule
module zw_n6_drv(output zw_n6_volt_t o);
  assign o = 0.75;
endmodule
module zw_n6_top;
  interconnect [1:0] lane;
  interconnect bundle [3:0];
  zw_n6_volt_t node;
  zw_n6_drv d (.o(node));
  zw_n6_route r (.a(node), .b(lane));
  zw_n6_tap taps [3:0] (.v(bundle));
endmodule
