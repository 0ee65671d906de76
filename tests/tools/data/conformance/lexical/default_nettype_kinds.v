// `default_nettype with each net kind: implicit nets then take that kind, and `default_nettype
// wire restores the usual kind.
`default_nettype tri
module lx_dn_tri (input a, output y); assign n1 = a; assign y = n1; endmodule
`default_nettype wand
module lx_dn_wand (input a, b, output y); assign n2 = a; assign n2 = b; assign y = n2; endmodule
`default_nettype wor
module lx_dn_wor (input a, b, output y); assign n3 = a; assign n3 = b; assign y = n3; endmodule
`default_nettype tri0
module lx_dn_tri0 (input a, output y); assign n4 = a; assign y = n4; endmodule
`default_nettype tri1
module lx_dn_tri1 (input a, output y); assign n5 = a; assign y = n5; endmodule
`default_nettype triand
module lx_dn_triand (input a, output y); assign n6 = a; assign y = n6; endmodule
`default_nettype trior
module lx_dn_trior (input a, output y); assign n7 = a; assign y = n7; endmodule
`default_nettype trireg
module lx_dn_trireg (input a, output y); assign n8 = a; assign y = n8; endmodule
`default_nettype wire
module lx_dn_wire (input a, output y); assign n9 = a; assign y = n9; endmodule
