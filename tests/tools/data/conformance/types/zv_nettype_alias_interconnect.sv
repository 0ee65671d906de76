// Nettypes declared as aliases of other nettypes, with a package-qualified resolution
// function and over a typedef, nets of them, and an interconnect joining a nettype output
// to a nettype input.
package zv_nta_pkg;
  function automatic real rsum(input real d []);
    rsum = 0.0;
    foreach (d[i]) rsum += d[i];
  endfunction
  nettype real rnet with rsum;
endpackage
module zv_nta_drv(output zv_nta_pkg::rnet o); assign o = 0.5; endmodule
module zv_nta_rcv(input zv_nta_pkg::rnet i); endmodule
module zv_nta_top;
  import zv_nta_pkg::*;
  nettype rnet rnet_alias;
  nettype real rnet2 with zv_nta_pkg::rsum;
  nettype logic [3:0] plain4;
  nettype plain4 plain4b;
  rnet_alias a;
  rnet2 b;
  plain4b p;
  interconnect ic;
  zv_nta_drv d1(.o(ic));
  zv_nta_rcv r1(.i(ic));
  zv_nta_drv d2(.o(a));
  assign b = 1.25;
  assign p = 4'h3;
endmodule
