// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c14_clocking_m(input clk, a, output logic b); clocking cb @(posedge clk); default input #1step output #2; input a; output b; input #3 c = a; inout d; endclocking default clocking cb; logic d; initial begin @(cb); cb.b <= 1; ##2; ##1 cb.b <= 0; $display(cb.a); end endmodule

interface c14_clocking_in_interface_bus_if(input clk); logic req, gnt; clocking cb @(posedge clk); output req; input gnt; endclocking modport tb(clocking cb); endinterface
module c14_clocking_in_interface_m(c14_clocking_in_interface_bus_if.tb b); initial begin @(b.cb); b.cb.req <= 1; end endmodule

module c14_default_clocking_decl_m(input clk); logic a; default clocking @(posedge clk); endclocking initial ##1 a = 1; endmodule

module c14_global_clocking_m(input clk, a); global clocking gc @(posedge clk); endclocking assert property (@($global_clock) a |=> $past(a)); endmodule
