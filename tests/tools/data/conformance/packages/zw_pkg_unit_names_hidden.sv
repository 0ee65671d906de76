// Names declared both in the compilation unit and inside packages: a package uses its own
// declaration, one it imports explicitly and one through a wildcard import, never the
// compilation unit's; a module uses the compilation unit's.
typedef int zw_p5_word_t;
localparam int zw_p5_depth = 2;
function automatic int zw_p5_calc(int v); return v + 1; endfunction
package zw_p5_base;
  typedef byte zw_p5_word_t;
  localparam int zw_p5_depth = 8;
  function automatic int zw_p5_calc(int v); return v * 2; endfunction
endpackage
package zw_p5_own;
  typedef shortint zw_p5_word_t;
  zw_p5_word_t own_w;
  import zw_p5_base::zw_p5_depth;
  localparam int D = zw_p5_depth;
endpackage
package zw_p5_wild;
  import zw_p5_base::*;
  localparam int C = zw_p5_calc(3);
  zw_p5_word_t w;
endpackage
module zw_p5_top;
  zw_p5_word_t unit_w;
  localparam int D = zw_p5_depth + zw_p5_calc(1) + zw_p5_own::D + zw_p5_wild::C;
endmodule
