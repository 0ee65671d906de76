// Ports of user net types: ANSI input and output ports of a nettype from a package and of a
// local one, a nettype with a resolution function, non-ANSI port declarations of a nettype,
// interconnect ports joining them, and instances connecting nets of those types.
package q4_ntp_pkg;
  function automatic real rsum(input real drivers []);
    rsum = 0.0;
    foreach (drivers[i]) rsum += drivers[i];
  endfunction
  nettype real rnet_t with rsum;
  nettype logic [3:0] nib_t;
endpackage
module q4_ntp_src import q4_ntp_pkg::*; (output rnet_t r, output nib_t n);
  assign r = 1.5;
  assign n = 4'h3;
endmodule
module q4_ntp_sink (r, n);
  import q4_ntp_pkg::*;
  input rnet_t r;
  input nib_t n;
endmodule
module q4_ntp_pass (input interconnect a, output interconnect b);
  q4_ntp_sink k (.r(b), .n(a));
endmodule
module q4_ntp_top;
  import q4_ntp_pkg::*;
  rnet_t r;
  nib_t n, m;
  q4_ntp_src s0 (.r, .n);
  q4_ntp_src s1 (.r, .n(m));
  q4_ntp_sink k0 (r, n);
  q4_ntp_pass p0 (.a(m), .b());
endmodule
