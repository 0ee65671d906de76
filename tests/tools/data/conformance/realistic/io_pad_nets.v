// An I/O ring and bus-keeper library in the style of pad-cell vendors: wired-AND and wired-OR
// nets, tri0/tri1 pulled buses, trireg nodes with small and large charge strengths and decay
// delays, switch-level pass gates (nmos, pmos, cmos, tranif1, rtranif0), drive strengths on
// gates and continuous assignments, min:typ:max rise/fall/off delays, user primitives with
// edge tables and a level-sensitive latch, and specify blocks with specparams.
`timescale 1ns / 10ps
`celldefine

primitive udp_dff_s (q, d, clk, set);
    output q;
    reg q;
    input d, clk, set;
    initial q = 1'b1;
    table
    //  d   clk  set : q : q+
        ?   ?    1   : ? : 1;
        0   p    0   : ? : 0;
        1   p    0   : ? : 1;
        ?   n    0   : ? : -;
        *   ?    0   : ? : -;
        ?   ?    (?0) : ? : -;
    endtable
endprimitive

primitive udp_latch (q, d, en);
    output q;
    reg q;
    input d, en;
    table
        0 1 : ? : 0;
        1 1 : ? : 1;
        ? 0 : ? : -;
    endtable
endprimitive

primitive udp_maj3 (y, a, b, c);
    output y;
    input a, b, c;
    table
        1 1 ? : 1;
        1 ? 1 : 1;
        ? 1 1 : 1;
        0 0 ? : 0;
        0 ? 0 : 0;
        ? 0 0 : 0;
    endtable
endprimitive

module pad_bidir (pad, a, oe, y);
    inout pad;
    input a, oe;
    output y;
    specparam t_rise = 0.45, t_fall = 0.38, t_oe = 0.52;

    bufif1 (strong1, strong0) #(1.1:1.3:1.6, 1.0:1.2:1.5, 0.8:0.9:1.1) drv (pad, a, oe);
    buf #(0.2:0.3:0.4) rcv (y, pad);

    specify
        (a => pad) = (t_rise, t_fall);
        (oe => pad) = (t_oe, t_oe, t_oe);
        (pad => y) = 0.3;
    endspecify
endmodule

module pad_od (pad, a, y);
    inout pad;
    input a;
    output y;
    wire pad;

    // Open drain: only a low is driven, a weak pull keeps the high.
    nmos #(0.4, 0.3) pulldn (pad, 1'b0, ~a);
    pullup (weak1) keep (pad);
    buf (y, pad);
endmodule

module bus_keeper (bus);
    inout bus;
    wire fb;
    // A weak feedback buffer holds the last driven level of a floating bus.
    buf (weak0, weak1) #1 hold (bus, fb);
    buf #1 sense (fb, bus);
endmodule

module switch_mux (y, a, b, sel);
    output y;
    input a, b, sel;
    wire sel_n;
    supply1 vdd;
    supply0 gnd;

    // A CMOS inverter from switches, then a transmission-gate multiplexer.
    pmos (sel_n, vdd, sel);
    nmos (sel_n, gnd, sel);
    cmos tg_a (y, a, sel_n, sel);
    cmos tg_b (y, b, sel, sel_n);
endmodule

module precharge_bus (out, clk, d0, d1, d2, en);
    output out;
    input clk, d0, d1, d2, en;
    trireg (small) #(0, 0, 50) node;
    trireg (large) big_node;
    wire pre_n;

    not (pre_n, clk);
    pmos #1 pre (node, 1'b1, clk);
    nmos #1 e0 (node, 1'b0, d0 & en);
    nmos #1 e1 (node, 1'b0, d1 & en);
    nmos #1 e2 (node, 1'b0, d2 & en);
    tranif1 #(0.5, 0.5) share (node, big_node, pre_n);
    rtranif0 iso (big_node, out, clk);
endmodule

module wired_status (busy, err, src_busy, src_err, ok_a, ok_b, ok_all, sel_bus, drv_a, drv_b, en_a, en_b);
    output busy, err, ok_all;
    output [3:0] sel_bus;
    input [3:0] src_busy, src_err, drv_a, drv_b;
    input ok_a, ok_b, en_a, en_b;

    wor busy;
    wand ok_all;
    trior err;
    tri0 [3:0] sel_bus;
    tri1 spare;

    assign busy = src_busy[0];
    assign busy = src_busy[1];
    assign (strong1, weak0) busy = src_busy[2] | src_busy[3];
    assign err = |src_err[1:0];
    assign err = |src_err[3:2];
    assign ok_all = ok_a;
    assign ok_all = ok_b;
    assign #(1, 2, 3) sel_bus = en_a ? drv_a : 4'bzzzz;
    assign (pull1, pull0) sel_bus = en_b ? drv_b : 4'bzzzz;
endmodule

module io_ring (clk, rst_n, pads, od_pad, core_out, core_oe, core_in, od_in, latch_q, mux_y);
    input clk, rst_n;
    inout [3:0] pads;
    inout od_pad;
    input [3:0] core_out, core_oe;
    output [3:0] core_in;
    output od_in, latch_q, mux_y;
    wire [3:0] q;

    genvar i;
    generate
        for (i = 0; i < 4; i = i + 1) begin : g_pad
            pad_bidir u_pad (.pad(pads[i]), .a(q[i]), .oe(core_oe[i]), .y(core_in[i]));
            udp_dff_s u_ff (q[i], core_out[i], clk, ~rst_n);
            bus_keeper u_keep (pads[i]);
        end
    endgenerate

    pad_od u_od (.pad(od_pad), .a(core_out[0]), .y(od_in));
    udp_latch u_lat (latch_q, core_out[1], clk);
    udp_maj3 u_maj (mux_y, core_out[2], core_out[3], core_oe[0]);
endmodule
`endcelldefine
