// A hand-kept cell file of a mixed-edition project: cells between `celldefine and
// `endcelldefine with their own `timescale, a user primitive, a block under
// `unconnected_drive pull1 whose open inputs float high, `default_nettype none around the
// newer glue (with every net declared) and wire again after it, `resetall between the
// sections, and a glue module without a `timescale of its own that takes the last one.
`timescale 1ns / 100ps
`celldefine
module mvx_c_inv (Y, A);
    output Y;
    input A;
    not #(0.04, 0.05) g0 (Y, A);
    specify
        (A => Y) = (0.04, 0.05);
    endspecify
endmodule

module mvx_c_nand2 (Y, A, B);
    output Y;
    input A, B;
    nand #(0.06) g0 (Y, A, B);
    specify
        (A => Y) = 0.06;
        (B => Y) = 0.07;
    endspecify
endmodule

primitive mvx_c_mux_udp (Q, S, A, B);
    output Q;
    input S, A, B;
    table
    //  S A B : Q
        0 0 ? : 0;
        0 1 ? : 1;
        1 ? 0 : 0;
        1 ? 1 : 1;
        x 0 0 : 0;
        x 1 1 : 1;
    endtable
endprimitive

module mvx_c_mux2 (Y, S, A, B);
    output Y;
    input S, A, B;
    mvx_c_mux_udp u0 (Y, S, A, B);
endmodule
`endcelldefine

`resetall
`timescale 1ns / 1ps
`unconnected_drive pull1
module mvx_c_cfg_strap (cfg, clk, q);
    input [3:0] cfg;
    input clk;
    output [3:0] q;
    reg [3:0] q;
    always @(posedge clk) q <= cfg;
endmodule
`nounconnected_drive

`default_nettype none
module mvx_c_glue (
    input  wire       clk,
    input  wire       sel,
    input  wire [1:0] a,
    output wire [3:0] q,
    output wire       y
);
    wire na, nb, m;
    mvx_c_inv   u_i0 (.Y(na), .A(a[0]));
    mvx_c_nand2 u_n0 (.Y(nb), .A(na), .B(a[1]));
    mvx_c_mux2  u_m0 (.Y(m), .S(sel), .A(nb), .B(na));
    // Two strap inputs left open: they read as 1 under the pull.
    mvx_c_cfg_strap u_strap (.cfg({m, 1'b0, a[1], a[0]}), .clk(clk), .q(q));
    assign y = m;
endmodule
`default_nettype wire

module mvx_c_legacy_top (clk, sel, a, q, y);
    input clk, sel;
    input [1:0] a;
    output [3:0] q;
    output y;
    mvx_c_glue u_glue (.clk(clk), .sel(sel), .a(a), .q(q), .y(y));
    assign unused_probe = a[0] ^ a[1];
endmodule
