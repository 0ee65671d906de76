// Ports without a net type while the default net type is none.
`default_nettype none
module m(a); input a; endmodule
module n(input b); endmodule
module o(input wire c, output logic d); endmodule
`default_nettype wire
module p(a); input a; endmodule
