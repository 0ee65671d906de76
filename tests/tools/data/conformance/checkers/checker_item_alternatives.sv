// Rarer alternatives of the checker-item grammar: an empty item, a genvar declaration, a named
// clocking block made the default by name, a default disable, a continuous assignment to a
// checker variable, attributes on formals with unpacked dimensions, and instances connected
// with implicit names and with .* .
checker ch_items (logic clk, logic rst, (* lane *) logic [1:0] req [2], logic [1:0] gnt [2]);
  ;
  genvar gi;
  clocking ck @(posedge clk); endclocking
  default clocking ck;
  default disable iff (rst);
  bit any_req;
  assign any_req = |req[0] || |req[1];
  for (gi = 0; gi < 2; gi++) begin : g_lane
    a_gnt : assert property (|gnt[gi] |-> $past(|req[gi]));
  end
  c_any : cover property (any_req ##1 !any_req);
endchecker
module ch_items_top (input logic clk, rst, input logic [1:0] req [2], gnt [2]);
  ch_items u_implicit (.clk, .rst, .req, .gnt);
  ch_items u_star (.*);
endmodule
