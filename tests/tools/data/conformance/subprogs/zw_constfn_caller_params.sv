// Constant functions that read the parameters and localparams of the unit that calls them,
// a package function taking them as arguments, and a function with an output formal
// called from procedural code only.
package zw_c2_pkg;
  function automatic int round_up(int v, int to);
    return ((v + to - 1) / to) * to;
  endfunction
endpackage
module zw_c2_top #(parameter int WIDTH = 13, parameter int ALIGN = 8) ();
  localparam int PADDED = zw_c2_pkg::round_up(WIDTH, ALIGN);
  localparam int WORDS = words();
  function automatic int words();
    return PADDED / ALIGN + (WIDTH > 64 ? 1 : 0);
  endfunction
  function automatic int lanes();
    int total = 0;
    for (int i = 0; i < WORDS; i++) total += ALIGN;
    return total;
  endfunction
  logic [lanes()-1:0] bus;
  logic [PADDED-1:0] data;
  task automatic split(input int v, output int hi, output int lo);
    hi = v / ALIGN;
    lo = v % ALIGN;
  endtask
  int h, l;
  initial split(WIDTH, h, l);
endmodule
