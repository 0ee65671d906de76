// User-defined nettypes: one with a resolution function over a dynamic array of drivers,
// one without, a nettype of a struct, nets of them driven by continuous assigns and ports.
package zv_ntr_pkg;
  typedef struct { real volts; int drv; } sig_t;
  function automatic sig_t res_sig(input sig_t d[]);
    res_sig = '{0.0, 0};
    foreach (d[k]) begin
      res_sig.volts += d[k].volts;
      res_sig.drv++;
    end
  endfunction
  function automatic real res_max(input real d[]);
    res_max = 0.0;
    foreach (d[k]) if (d[k] > res_max) res_max = d[k];
  endfunction
  nettype sig_t sig_net with res_sig;
  nettype real rmax_net with res_max;
  nettype logic [3:0] plain_net;
endpackage

module zv_ntr_drv import zv_ntr_pkg::*; (output sig_net o);
  assign o = '{1.25, 1};
endmodule

module zv_ntr_top;
  import zv_ntr_pkg::*;
  sig_net bus;
  rmax_net peak;
  plain_net p4;
  zv_ntr_drv d1 (.o(bus));
  zv_ntr_drv d2 (.o(bus));
  assign peak = 1.5;
  assign peak = 2.5;
  assign p4 = 4'ha;
  initial #1 $display("%f %0d %f %h", bus.volts, bus.drv, peak, p4);
endmodule
