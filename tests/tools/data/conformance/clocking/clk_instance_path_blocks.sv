// A submodule's clocking block reached through the instance: events with and without iff,
// reads and drives of its clockvars, a wait, and a property clocked by it.
module k45hh_sub (input logic clk);
  logic s, r;
  clocking cb @(posedge clk); output s; input r; endclocking
  default clocking dcb @(negedge clk); endclocking
endmodule
module k45hh_top;
  logic clk;
  k45hh_sub u (clk);
  initial begin
    @(u.cb);
    @(u.cb iff u.cb.r);
    if (u.cb.r) u.cb.s <= 1'b1;
    wait (u.cb.r);
  end
  a_h: assert property (@(u.cb) u.cb.r |=> !u.cb.r);
  always @(u.cb) if (u.cb.r) $display("r");
endmodule
