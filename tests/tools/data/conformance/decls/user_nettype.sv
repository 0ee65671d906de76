package de_nt_pkg;
  typedef struct { real v; real i; } vi_t;
  function automatic vi_t res_sum(input vi_t drivers []);
    res_sum = '{0.0, 0.0};
    foreach (drivers[k]) begin
      res_sum.v += drivers[k].v;
      res_sum.i += drivers[k].i;
    end
  endfunction
  nettype vi_t vi_net with res_sum;
  nettype real real_net;
endpackage
module de_nettype (output de_nt_pkg::vi_net n1);
  import de_nt_pkg::*;
  real_net rn;
  vi_net n2;
  assign n1 = '{1.0, 0.5};
  assign rn = 2.0;
endmodule
