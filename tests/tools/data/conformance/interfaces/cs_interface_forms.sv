// Valid forms, one group of lines each, analysed by every edition from 2017 on.

interface c25_extern_forkjoin_ifc; extern forkjoin task t(); extern function int f(); modport mp(export f); endinterface

interface c25_interface_array_ifc; logic x; endinterface
module c25_interface_array_sub(c25_interface_array_ifc p [1:0]); endmodule
module c25_interface_array_m; c25_interface_array_ifc u[1:0](); c25_interface_array_sub s(.p(u)); endmodule

interface c25_interfaces_bus #(parameter W = 8) (input clk); logic [W-1:0] data; logic valid; modport master(output data, valid, input clk); modport slave(input data, valid, clk); modport exp(import task send(input logic [W-1:0] d)); task send(input logic [W-1:0] d); data = d; endtask function automatic logic ok(); return valid; endfunction endinterface
module c25_interfaces_src(c25_interfaces_bus.master b); assign b.valid = 1; endmodule
module c25_interfaces_dst(c25_interfaces_bus.slave b); logic x; assign x = b.valid; endmodule
module c25_interfaces_m; logic clk; c25_interfaces_bus #(16) b(clk); c25_interfaces_src s(.b(b.master)); c25_interfaces_dst d(.b); virtual c25_interfaces_bus #(16) vb; initial vb = b; endmodule

interface c25_modport_expr_ifc; logic [7:0] r; modport mp(input .lo(r[3:0]), output .hi(r[7:4])); endinterface
