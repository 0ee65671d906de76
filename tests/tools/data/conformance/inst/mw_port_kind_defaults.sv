// ANSI ports whose direction, kind or type is left out and taken from the defaults or from the
// port before: a first port defaulting to inout of the default net type, data types without
// a kind, var without a type, signed and ranged ports without a type, ref ports of packed
// and unpacked shapes, and later ports inheriting direction, kind and type in each way.
module mw_pkd_0 (wire x); endmodule
module mw_pkd_1 (integer x); endmodule
module mw_pkd_2 (inout integer x); endmodule
module mw_pkd_3 ([5:0] x, output y); endmodule
module mw_pkd_5 (input x); endmodule
module mw_pkd_6 (input var x); endmodule
module mw_pkd_7 (input var integer x); endmodule
module mw_pkd_8 (output x); endmodule
module mw_pkd_9 (output var x); endmodule
module mw_pkd_10 (output signed [5:0] x); endmodule
module mw_pkd_11 (output integer x); endmodule
module mw_pkd_12 (ref [5:0] x); endmodule
module mw_pkd_13 (ref x [5:0]); endmodule
module mw_pkd_14 (wire x, y[7:0]); endmodule
module mw_pkd_15 (integer x, signed [5:0] y); endmodule
module mw_pkd_16 ([5:0] x, wire y); endmodule
module mw_pkd_17 (input var integer x, wire y); endmodule
module mw_pkd_18 (output var x, input y); endmodule
module mw_pkd_19 (output signed [5:0] x, integer y); endmodule
module mw_pkd_20 (ref [5:0] x, y); endmodule
module mw_pkd_21 (ref x [5:0], y); endmodule

