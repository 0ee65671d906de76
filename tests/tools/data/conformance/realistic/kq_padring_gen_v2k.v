// A pad ring generated per side from parameter masks: each pad position is an input, an
// output, a bidirectional or a supply pad as two mask bits say; the pad cells are behavioural
// models with their switches and pulls, and the ring connects the core through a boundary
// of isolation and a loopback path for test.

`timescale 1ns / 1ps

module kq_pc_in (PAD, C, PE, PS);
    inout PAD;
    output C;
    input PE, PS;          // pull enable, pull select (1: up)
    wire up_node, dn_node;
    pullup (pull1) pu (up_node);
    pulldown (pull0) pd (dn_node);
    rtranif1 r_up (PAD, up_node, PE & PS);
    rtranif1 r_dn (PAD, dn_node, PE & ~PS);
    buf #(0.3, 0.3) rx (C, PAD);
    specify
        (PAD => C) = (0.3, 0.3);
    endspecify
endmodule

module kq_pc_out (PAD, I, DS);
    output PAD;
    input I;
    input [1:0] DS;        // drive strength select
    // the strong and weak drivers share the pad: the weaker is overridden
    bufif1 (strong0, strong1) #(0.4, 0.4) drv_hi (PAD, I, DS[1]);
    bufif1 (pull0, pull1) #(0.9, 0.9) drv_lo (PAD, I, ~DS[1] & DS[0]);
    bufif1 (weak0, weak1) #(1.5, 1.5) drv_min (PAD, I, ~DS[1] & ~DS[0]);
endmodule

module kq_pc_bidi (PAD, I, OEN, C, PE);
    inout PAD;
    input I, OEN, PE;
    output C;
    wire keep;
    bufif0 (strong0, strong1) #(0.4, 0.4, 0.2) drv (PAD, I, OEN);
    // bus keeper: a weak loop holds the last level of a floating pad
    buf (weak0, weak1) hold (keep, C);
    tranif1 k_sw (PAD, keep, PE);
    buf #0.3 rx (C, PAD);
endmodule

module kq_pc_supply (VDD, VSS);
    inout VDD, VSS;
    supply1 vdd_int;
    supply0 vss_int;
    tran t_vdd (VDD, vdd_int);
    tran t_vss (VSS, vss_int);
endmodule

// One side of the ring: KIND holds two bits per pad, 00 input, 01 output, 10 bidirectional,
// 11 supply.
module kq_pad_side (pads, core_in, core_out, core_oen, pull_en, pull_up, drive);
    parameter N = 8;
    parameter [2*N-1:0] KIND = {N{2'b10}};
    inout [N-1:0] pads;
    output [N-1:0] core_in;
    input [N-1:0] core_out, core_oen;
    input pull_en, pull_up;
    input [1:0] drive;

    genvar p;
    generate
        for (p = 0; p < N; p = p + 1) begin : pad
            localparam [1:0] K = KIND[2*p +: 2];
            case (K)
                2'b00: begin : in
                    kq_pc_in u (.PAD(pads[p]), .C(core_in[p]), .PE(pull_en), .PS(pull_up));
                end
                2'b01: begin : out
                    kq_pc_out u (.PAD(pads[p]), .I(core_out[p]), .DS(drive));
                    assign core_in[p] = 1'b0;
                end
                2'b10: begin : bidi
                    kq_pc_bidi u (.PAD(pads[p]), .I(core_out[p]), .OEN(core_oen[p]), .C(core_in[p]), .PE(pull_en));
                end
                default: begin : pwr
                    // supply pads pair up: this pad is power, the next ground
                    if (p % 2 == 0 && p + 1 < N) begin : pair
                        kq_pc_supply u (.VDD(pads[p]), .VSS(pads[p+1]));
                    end
                    assign core_in[p] = 1'b0;
                end
            endcase
        end
    endgenerate
endmodule

module kq_iso_hold (d, iso, q);
    input d, iso;
    output q;
    // holds the last value while isolated (a latch-based retention isolation cell)
    reg held;
    always @(d or iso)
        if (!iso) held = d;
    assign q = iso ? held : d;
endmodule

module kq_ring_top (north, south, east, west, core_clk, loopback, iso_en);
    inout [7:0] north;
    inout [7:0] south;
    inout [5:0] east;
    inout [5:0] west;
    input core_clk, loopback, iso_en;

    wire [7:0] n_in, s_in, n_out, s_out, n_oen, s_oen;
    wire [5:0] e_in, w_in, e_out, w_out;
    wire [7:0] n_iso;

    kq_pad_side #(.N(8), .KIND(16'b11_11_10_10_10_10_00_00)) u_north (
        .pads(north), .core_in(n_in), .core_out(n_out), .core_oen(n_oen),
        .pull_en(1'b1), .pull_up(1'b1), .drive(2'b10));
    kq_pad_side #(.N(8), .KIND(16'b01_01_01_01_10_10_11_11)) u_south (
        .pads(south), .core_in(s_in), .core_out(s_out), .core_oen(s_oen),
        .pull_en(1'b0), .pull_up(1'b0), .drive(2'b01));
    kq_pad_side #(.N(6), .KIND({6{2'b00}})) u_east (
        .pads(east), .core_in(e_in), .core_out(6'b0), .core_oen(6'h3f),
        .pull_en(1'b1), .pull_up(1'b0), .drive(2'b00));
    kq_pad_side #(.N(6), .KIND({6{2'b01}})) u_west (
        .pads(west), .core_in(w_in), .core_out(w_out), .core_oen(6'h3f),
        .pull_en(1'b0), .pull_up(1'b0), .drive(2'b11));

    genvar i;
    generate
        for (i = 0; i < 8; i = i + 1) begin : iso
            kq_iso_hold u (.d(n_in[i]), .iso(iso_en), .q(n_iso[i]));
        end
    endgenerate

    // a tiny core: registers between the sides, or the inputs straight back in loopback
    reg [7:0] core_q;
    always @(posedge core_clk) core_q <= n_iso ^ {2'b00, e_in};
    assign s_out = loopback ? n_iso : core_q;
    assign s_oen = {8{~loopback}} & 8'h0f;
    assign n_out = core_q;
    assign n_oen = 8'hff;
    assign w_out = loopback ? e_in : core_q[5:0];
endmodule
