// A checker with its own default clocking and default disable, a case generate of
// assertions, and a final deferred assertion.
checker k45q_ck (logic x, y);
  default clocking @(posedge x); endclocking
  default disable iff (y);
  a_x: assert property (y |=> !y);
  case (1)
    1: begin : g1 c_y: cover property (y); end
    default: ;
  endcase
  a_fin: assert final (x | y);
endchecker : k45q_ck

module k45q_ck_use (input logic p, q);
  k45q_ck u (p, q);
endmodule
