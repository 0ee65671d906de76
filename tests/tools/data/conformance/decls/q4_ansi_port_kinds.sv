// ANSI port headers: net ports with a net type and with an implicit type, var ports with and
// without a type, signed and ranged implicit ports, unpacked port dimensions, ports taking the
// direction and kind of the one before, default values on inputs, ref and inout, explicit
// ports naming a select and a concatenation, and an interconnect port.
module q4_apk_leaf (
    input wire logic [3:0] a, b [2],
    input tri signed [7:0] c,
    input var v0,
    input var logic [1:0] v1,
    input signed [2:0] s,
    input [1:0] r = 2'b01,
    output logic [3:0] q, q2,
    output var int n,
    inout wire [1:0] io,
    inout uwire u,
    ref int rr,
    input interconnect ic
);
  assign q = a ^ b[0] ^ b[1];
  assign q2 = c[3:0];
  always_comb n = int'(v0) + v1 + s + r + rr;
endmodule
module q4_apk_explicit (input .lo(bus[1:0]), input .hi({bus[3], bus[2]}), output .w(o));
  logic [3:0] bus;
  logic o;
  assign o = ^bus;
endmodule
module q4_apk_top;
  logic [3:0] a, q, q2;
  logic [3:0] b [2];
  logic [7:0] c;
  int n, rr;
  wire [1:0] io;
  wire u, ic, w;
  q4_apk_leaf u0 (.a, .b, .c, .v0(1'b1), .v1(2'd2), .s(3'sd1), .q, .q2, .n, .io, .u, .rr, .ic);
  q4_apk_explicit u1 (.lo(2'b10), .hi(2'b01), .w);
endmodule
