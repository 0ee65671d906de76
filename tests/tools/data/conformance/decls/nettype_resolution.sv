// A user net type of a struct with a resolution function, driven twice, and a net type aliasing another.
package dc_nt_pkg;
  typedef struct { real volts; int drivers; } sig_t;
  function automatic sig_t resolve_sum(input sig_t d [] );
    resolve_sum = '{0.0, 0};
    foreach (d[i]) begin
      resolve_sum.volts += d[i].volts;
      resolve_sum.drivers++;
    end
  endfunction
  nettype sig_t sum_net with resolve_sum;
  nettype sum_net alias_net;
endpackage
module dc_nt_drv (output dc_nt_pkg::sum_net o);
  assign o = '{1.5, 1};
endmodule
module dc_nt_top;
  import dc_nt_pkg::*;
  sum_net n;
  alias_net m;
  dc_nt_drv d1 (n), d2 (n);
  assign m = '{0.0, 0};
endmodule
