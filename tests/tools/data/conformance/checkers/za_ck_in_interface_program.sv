// Checkers instantiated in an interface and a program, checker-level deferred assertions, let
// declarations over sampled functions, and property formals of a checker given instances.
checker za_ck_bus_rules (logic clk, logic [3:0] addr, logic wr, property extra = 1'b1);
  let za_l_new_addr = $changed(addr);
  let za_l_wr_edge(w) = $rose(w) || $fell(w);
  assert #0 (addr != 4'hf || !wr);
  assert final (!$isunknown(wr));
  assert property (@(posedge clk) za_l_wr_edge(wr) |-> !za_l_new_addr);
  assert property (@(posedge clk) extra);
endchecker
interface za_ck_bus_if (input logic clk);
  logic [3:0] addr;
  logic wr;
  property za_p_wr_hold;
    wr |=> wr || $stable(addr);
  endproperty
  za_ck_bus_rules u_rules (clk, addr, wr, za_p_wr_hold);
endinterface
program za_ck_bus_prog (za_ck_bus_if bus);
  za_ck_bus_rules u_prog_rules (.clk(bus.clk), .addr(bus.addr), .wr(bus.wr));
  initial begin
    bus.addr = 4'd1;
    bus.wr = 1'b0;
  end
endprogram
module za_ck_in_interface_program (input logic clk);
  za_ck_bus_if u_bus (clk);
  za_ck_bus_prog u_prog (u_bus);
endmodule
