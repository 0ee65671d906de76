module ba_arb_sva import ba_props_pkg::*; #(parameter int N = 4) (
  input logic         clk,
  input logic         rst_n,
  input logic [N-1:0] req,
  input logic [N-1:0] gnt
);
  default clocking cb @(posedge clk); endclocking
  default disable iff (!rst_n);
  sequence s_wait(i);
    req[i] && !gnt[i];
  endsequence
  property p_onehot;
    $onehot0(gnt);
  endproperty
  property p_only_requested;
    (gnt & ~req) == '0;
  endproperty
  a_onehot: assert property (p_onehot) else $error("more than one grant: %b", gnt);
  a_req: assert property (p_only_requested);
  for (genvar i = 0; i < N; i++) begin : g_fair
    a_served: assert property (s_wait(i) |-> ##[1:MAX_WAIT] gnt[i]);
    c_served: cover property (req[i] ##1 gnt[i]);
  end
endmodule
