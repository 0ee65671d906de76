// nettype declarations of every form: of a built-in real type without a resolution function,
// of a packed type, with a resolution function from a package or a class static method, and a
// net type of another (alias), at compilation-unit scope and in modules.
package de_ntf_pkg;
  function automatic real avg(input real d []);
    avg = 0.0;
    foreach (d[i]) avg += d[i];
    if (d.size() > 0) avg /= d.size();
  endfunction
  class resolver;
    static function logic [3:0] wor4(input logic [3:0] d []);
      wor4 = '0;
      foreach (d[i]) wor4 |= d[i];
    endfunction
  endclass
endpackage
module de_ntf_top;
  import de_ntf_pkg::*;
  nettype real rnet;
  nettype real avg_net with avg;
  nettype logic [3:0] l4net with resolver::wor4;
  nettype avg_net avg_alias;
  rnet r;
  avg_net a;
  l4net l;
  avg_alias aa;
  assign a = 1.0;
  assign a = 3.0;
  assign l = 4'b0001;
  assign l = 4'b0100;
  assign aa = 2.5;
endmodule
