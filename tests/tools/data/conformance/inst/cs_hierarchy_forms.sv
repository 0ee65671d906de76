// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c23_defparam_sub #(parameter P = 1); endmodule
module c23_defparam_m; c23_defparam_sub u(); defparam u.P = 2; endmodule

extern module c23_extern_module_e(input a, output b);
module c23_extern_module_e(.*); assign b = a; endmodule

module c23_hier_ref_sub; logic s; endmodule
module c23_hier_ref_m; c23_hier_ref_sub u(); logic t; assign t = u.s; initial $display(c23_hier_ref_m.u.s, $root.c23_hier_ref_m.t); endmodule

module c23_implicit_net_sub(output o); assign o = 1; endmodule
module c23_implicit_net_m; c23_implicit_net_sub u(.o(n)); assign q = n; endmodule

interface c23_interface_port_generic_ifc; logic x; modport mp(input x); endinterface
module c23_interface_port_generic_sub(interface c23_interface_port_generic_i); endmodule
module c23_interface_port_generic_m; c23_interface_port_generic_ifc u(); c23_interface_port_generic_sub s(.c23_interface_port_generic_i(u.mp)); endmodule

module c23_modules_sub #(parameter W = 4, localparam L = W * 2) (input [W-1:0] a, output logic [L-1:0] y, inout wire z); assign y = {a, a}; endmodule
module c23_modules_m; logic [3:0] a; logic [7:0] y, y1, y2; wire z; c23_modules_sub #(.W(4)) u1(.a, .y(y1), .z); c23_modules_sub #(4) u2(a, y2, z); c23_modules_sub u3(.*); c23_modules_sub u4(.a(a), .y(), .z()); c23_modules_sub u5[1:0] (.a(a), .y(), .z(z)); endmodule

module c23_nested_module_outer; module c23_nested_module_inner; endmodule
c23_nested_module_inner u(); endmodule

module c23_port_default_sub(input int a = 5, output b); endmodule
module c23_port_default_m; c23_port_default_sub u(.b()); endmodule

module c23_port_expressions_m(.a(x[1:0]), .b({y, z})); input [3:0] x; input y, z; endmodule

module c23_timeunit_m; timeunit 1ns; timeprecision 1ps; endmodule
module c23_timeunit_n; timeunit 1ns / 1ps; endmodule

module c23_upward_ref_sub; initial $display(top_sig); endmodule
