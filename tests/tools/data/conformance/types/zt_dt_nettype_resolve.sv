// User-defined net types with and without resolution functions, nets of them declared,
// driven and read, and ports of a net type between modules.
package zt_ntr_pkg;
  typedef struct { real v; real r; } drive_t;
  function automatic drive_t sum_drive(input drive_t d []);
    sum_drive = '{0.0, 0.0};
    foreach (d[i]) begin
      sum_drive.v += d[i].v;
      sum_drive.r += d[i].r;
    end
  endfunction
  nettype drive_t dnet_t with sum_drive;
  nettype real rnet_t;
  function automatic real wmax(input real d []);
    wmax = 0.0;
    foreach (d[i]) if (d[i] > wmax) wmax = d[i];
  endfunction
  nettype real mnet_t with wmax;
endpackage

module zt_ntr_src(output zt_ntr_pkg::dnet_t o);
  assign o = '{1.5, 0.5};
endmodule

module zt_ntr_top;
  import zt_ntr_pkg::*;
  dnet_t bus;
  rnet_t level;
  mnet_t peak;
  real seen;
  zt_ntr_src s0(.o(bus));
  zt_ntr_src s1(.o(bus));
  assign level = 0.75;
  assign peak = 1.0;
  assign peak = 2.0;
  always @(bus.v or peak) seen = bus.v + peak;
endmodule
