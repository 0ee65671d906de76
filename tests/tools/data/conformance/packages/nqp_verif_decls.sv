// Packages holding sequences, properties, a let, a covergroup-free class with constraints and
// a parameterised class, all used from a module by qualified and imported names.
package nqp_vpkg;
  sequence req_ack(logic r, a); r ##[1:3] a; endsequence
  property held(logic clk, logic s); @(posedge clk) s |=> s; endproperty
  let both(x, y) = x && y;
  class item #(int W = 8);
    rand bit [W-1:0] val;
    constraint small_c { val < 100; }
  endclass
  typedef item #(16) wide_item;
endpackage
module nqp_vuse (input logic clk, req, ack, st);
  import nqp_vpkg::*;
  a_ra: assert property (@(posedge clk) req_ack(req, ack));
  a_h: assert property (nqp_vpkg::held(clk, st));
  initial begin
    wide_item w = new;
    nqp_vpkg::item #(4) n = new;
    if (both(req, ack) && w.randomize() && n.randomize()) $display(w.val, n.val);
  end
endmodule
