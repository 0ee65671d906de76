// interconnect nets joining ports of a user-defined net type and plain ports, through a
// hierarchy with interconnect ports.
package zt_icp_pkg;
  nettype real volt_t;
endpackage

module zt_icp_drv(output zt_icp_pkg::volt_t v);
  assign v = 3.3;
endmodule

module zt_icp_load(input zt_icp_pkg::volt_t v);
  real seen;
  always @(v) seen = v;
endmodule

module zt_icp_pass(interconnect a, interconnect b);
  zt_icp_load l(.v(a));
endmodule

module zt_icp_top;
  interconnect w;
  interconnect [0:1] pair;
  zt_icp_drv d(.v(w));
  zt_icp_pass p(.a(w), .b(pair[0]));
  zt_icp_load l(.v(w));
endmodule
