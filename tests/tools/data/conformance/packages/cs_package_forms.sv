// Valid forms, one group of lines each, analysed by every edition from 2017 on.

package c26_export_all_p; int a; endpackage
package c26_export_all_q; import c26_export_all_p::*; export *::*; int b = a; endpackage
module c26_export_all_m; import c26_export_all_q::*; int c = a; endmodule

module c26_std_package_m; std::semaphore s; initial s = new; endmodule

int g = 1;
typedef int t_t;
function int gf(); return g; endfunction
module c26_unit_scope_m; t_t v = $unit::g; int w = gf(); endmodule
