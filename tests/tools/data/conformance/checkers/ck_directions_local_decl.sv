// Checker formals with directions and an untyped formal with a default, a checker declared
// inside a module with an event default from the module's clock, both instantiated there.
checker k45r_ck (input logic a, output bit seen, input untyped t = 1'b0);
  always_ff @(posedge a) seen <= 1'b1;
  a_t: assert property (@(posedge a) t |-> seen);
endchecker
module k45r_host (input logic clk, a);
  checker k45r_local (logic x, event e = posedge clk);
    a_x: assert property (@e x);
  endchecker
  bit s;
  k45r_local l1 (a);
  k45r_ck c1 (a, s);
endmodule
