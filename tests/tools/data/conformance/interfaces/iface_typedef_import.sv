// A type taken from an interface port by an interface-based typedef, and a modport with a clocking block.
interface if_tdi (input logic clk);
  typedef logic [3:0] nib_t;
  nib_t v;
  clocking cb @(posedge clk); input v; endclocking
  modport tb (clocking cb);
endinterface
module if_tdi_user (if_tdi p, if_tdi.tb q);
  typedef p.nib_t local_t;
  local_t x;
  initial begin
    @(q.cb);
    x = q.cb.v;
  end
endmodule
module if_tdi_top;
  logic clk;
  if_tdi i (clk);
  if_tdi_user u (i, i);
endmodule
