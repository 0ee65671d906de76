// Net types whose resolution functions fold every driver: an enable-and-level pair where
// any enabled driver wins and levels add up, and an integer wired-OR; nets of them on ports
// through two levels of hierarchy, and one net type without resolution driven once.
package zt_ntr_pkg;
  typedef struct { bit en; int level; } bus_val_t;
  function automatic bus_val_t pick_enabled(input bus_val_t seen []);
    bus_val_t out = '{1'b0, 0};
    for (int k = 0; k < seen.size(); k++)
      if (seen[k].en) out = '{1'b1, out.level + seen[k].level};
    return out;
  endfunction
  function automatic int any_set(input int seen []);
    any_set = 0;
    foreach (seen[k]) any_set |= seen[k];
  endfunction
  nettype bus_val_t shared_t with pick_enabled;
  nettype int flags_t with any_set;
  nettype shortreal analog_t;
endpackage

module zt_ntr_talker #(parameter int LEVEL = 1) (output zt_ntr_pkg::shared_t line, output zt_ntr_pkg::flags_t f);
  assign line = '{1'b1, LEVEL};
  assign f = 1 << LEVEL;
endmodule

module zt_ntr_pair(output zt_ntr_pkg::shared_t line, output zt_ntr_pkg::flags_t f);
  zt_ntr_talker #(2) a (.line(line), .f(f));
  zt_ntr_talker #(3) b (.line(line), .f(f));
endmodule

module zt_ntr_top;
  import zt_ntr_pkg::*;
  shared_t line;
  flags_t flags;
  analog_t vref;
  int total;
  zt_ntr_pair p (.line(line), .f(flags));
  zt_ntr_talker #(5) c (.line(line), .f(flags));
  assign vref = 0.5;
  always @(line.level or flags) total = line.en ? line.level + flags : 0;
endmodule
