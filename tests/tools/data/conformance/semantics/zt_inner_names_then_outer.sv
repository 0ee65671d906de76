// Names a package shows through a wildcard import declared first in inner scopes (struct
// members, formals, block locals, class properties and parameters, loop variables, let and
// property formals, covergroup and checker formals) and then by the module itself.
package zt_ino_pkg;
  int count;
  localparam int width = 4;
  typedef logic [3:0] nib_t;
endpackage

module zt_ino_top(input logic clk);
  import zt_ino_pkg::*;
  typedef struct { int count; int width; } meas_t;
  function automatic int scaled(int count, int width = 2); return count * width; endfunction
  task automatic tally(input int count, output int width); width = count + 1; endtask
  class probe_c #(int width = 8);
    int count;
    typedef enum {IDLE, BUSY} nib_t;
  endclass
  let twice(count) = 2 * count;
  property stable_for(count); @(posedge clk) count |=> count; endproperty
  covergroup cg_counts(int width) @(posedge clk);
  endgroup
  checker ck_rise(logic count, event e);
  endchecker
  initial begin : walk
    int count;
    for (int width = 0; width < 2; width++) count += width;
  end
  int count;
  logic [7:0] width;
  nib_t nib;
  meas_t m;
  initial begin
    m = '{count: 1, width: 2};
    count = scaled(m.count) + twice(3);
    tally(count, m.width);
    width = 8'(m.width);
  end
endmodule
