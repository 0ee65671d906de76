typedef logic [3:0] pu_nib_t;
localparam int PU_W = 4;
function automatic pu_nib_t pu_inc(pu_nib_t v); return v + 1; endfunction
class PuItem; int v; endclass
package pu_pkg;
  typedef enum { PU_OFF, PU_ON } pu_state_e;
  localparam int PU_DEPTH = 2;
  class PuBox #(type T = int); T v; endclass
endpackage
module pu_user (input pu_nib_t a, output pu_nib_t y);
  import pu_pkg::PU_DEPTH;
  import pu_pkg::pu_state_e;
  pu_state_e st;
  pu_pkg::PuBox #(pu_nib_t) box;
  PuItem it;
  logic [PU_W-1:0] w = $unit::PU_W;
  assign y = pu_inc(a);
  initial begin
    st = pu_pkg::PU_ON;
    box = new;
    it = new;
    w = PU_DEPTH;
  end
endmodule
