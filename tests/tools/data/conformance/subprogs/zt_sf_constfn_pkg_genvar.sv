// Constant functions from a package in parameter values, with struct results read in
// constant expressions, called with genvars in generate blocks, and recursive.
package zt_cfg_pkg;
  typedef struct packed { logic [7:0] w; logic [7:0] d; } geom_t;
  function automatic geom_t geom(int lanes);
    geom.w = 8'(lanes * 8);
    geom.d = 8'(64 / lanes);
  endfunction
  function automatic int pow2(int e);
    return e == 0 ? 1 : 2 * pow2(e - 1);
  endfunction
  function automatic int ones(logic [31:0] v);
    ones = 0;
    for (int b = 0; b < 32; b++) if (v[b]) ones++;
  endfunction
endpackage

module zt_cfg_top #(parameter int LANES = 4);
  import zt_cfg_pkg::*;
  localparam geom_t G = geom(LANES);
  localparam int WIDTH = G.w;
  logic [WIDTH-1:0] bus;
  logic [pow2(3)-1:0] byte_v;
  for (genvar g = 1; g <= 3; g++) begin : stage
    localparam int SZ = pow2(g) + ones(g);
    logic [SZ-1:0] r;
    if (ones(g) == 1) begin : single
      assign r = '1;
    end
  end
  initial bus = '0;
endmodule
