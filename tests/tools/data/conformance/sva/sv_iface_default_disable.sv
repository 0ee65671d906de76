// An interface with its own default clocking and default disable iff, assertions in it
// taking both, one overriding the disable, and a module asserting through the interface.
interface sv_idd_bus (input logic clk, rst);
  logic req, gnt;
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  a_gnt : assert property (req |-> ##[0:3] gnt);
  a_own : assert property (disable iff (!req) gnt |-> req);
  c_req : cover property (req ##1 !req);
endinterface
module sv_idd_top (input logic clk, rst);
  sv_idd_bus bus (clk, rst);
  a_top : assert property (@(posedge clk) disable iff (rst) bus.gnt |-> $past(bus.req));
endmodule
