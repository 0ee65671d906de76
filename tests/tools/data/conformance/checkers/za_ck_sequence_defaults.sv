// Checker formals of sequence and property type with defaults, untyped formals that become
// clocks, and checker actuals that are sequence and property instances.
checker za_ck_resp (event ck, untyped req, sequence trig = 1'b1 [*2],
                    property ok = (1'b1 |=> 1'b1), int window = 3);
  a_trig: assert property (@(ck) trig |-> ##[1:window] !req);
  a_ok: assert property (@(ck) ok);
  c_req: cover property (@(ck) req);
endchecker
module za_ck_sequence_defaults (input logic clk, r, g);
  sequence za_s_rg;
    r ##1 g;
  endsequence
  property za_p_gr;
    g |-> !r;
  endproperty
  za_ck_resp u_def (posedge clk, r);
  za_ck_resp u_inst (posedge clk, r, za_s_rg, za_p_gr, 5);
  za_ck_resp u_named (.ck(negedge clk), .req(g), .ok(za_p_gr), .window(2));
endmodule
