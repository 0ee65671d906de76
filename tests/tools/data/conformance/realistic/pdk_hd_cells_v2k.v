// Standard-cell models as process design kits ship them: power pins that exist only when the
// flow asks for them (in non-ANSI and ANSI headers alike), user primitives whose names carry
// '$' for their variants, notifier registers fed by timing checks, delayed copies of the data
// and clock that the checks drive, and a black-box macro the flow fills in later.
`default_nettype none
`define USE_POWER_PINS
`timescale 1ns / 1ps

// Positive-edge D flip-flop with power-good gating and a notifier input.
primitive phd_udp_dff$P_pp$PG$N (Q, D, CLK, NOTIFIER, VPWR, VGND);
    output Q;
    reg Q;
    input D, CLK, NOTIFIER, VPWR, VGND;
    table
    //  D   CLK   NOTIFIER VPWR VGND : Qt : Qt+1
        1   (01)  ?        1    0    : ?  : 1;
        0   (01)  ?        1    0    : ?  : 0;
        1   (x1)  ?        1    0    : 1  : 1;
        0   (x1)  ?        1    0    : 0  : 0;
        1   (0x)  ?        1    0    : 1  : 1;
        0   (0x)  ?        1    0    : 0  : 0;
        ?   (1x)  ?        1    0    : ?  : -;
        ?   (?0)  ?        1    0    : ?  : -;
        *   b     ?        1    0    : ?  : -;
        ?   ?     *        1    0    : ?  : x;
        ?   ?     ?        0    ?    : ?  : x;
        ?   ?     ?        ?    1    : ?  : x;
    endtable
endprimitive

// Positive-edge flip-flop with an active-high asynchronous set.
primitive phd_udp_dff$PS_pp$PG$N (Q, D, CLK, SET, NOTIFIER, VPWR, VGND);
    output Q;
    reg Q;
    input D, CLK, SET, NOTIFIER, VPWR, VGND;
    table
    //  D  CLK   SET NOTIFIER VPWR VGND : Qt : Qt+1
        *  b     0   ?        1    0    : ?  : -;
        ?  ?     1   ?        1    0    : ?  : 1;
        ?  b     (?0) ?       1    0    : ?  : -;
        1  (01)  0   ?        1    0    : ?  : 1;
        0  (01)  0   ?        1    0    : ?  : 0;
        ?  (?0)  0   ?        1    0    : ?  : -;
        ?  ?     ?   *        1    0    : ?  : x;
    endtable
endprimitive

// Power-good check: the output follows the input while the rails are good.
primitive phd_udp_pwrgood_pp$PG (UDP_OUT, UDP_IN, VPWR, VGND);
    output UDP_OUT;
    input UDP_IN, VPWR, VGND;
    table
    //  UDP_IN VPWR VGND : UDP_OUT
        0      1    0    : 0;
        1      1    0    : 1;
        ?      0    ?    : x;
        ?      ?    1    : x;
    endtable
endprimitive

`celldefine
// Non-ANSI header: the rail ports join the list only with the power pins.
module phd__dfxtp_1 (Q, CLK, D
`ifdef USE_POWER_PINS
    , VPWR, VGND, VPB, VNB
`endif
);
    output wire Q;
    input wire CLK;
    input wire D;
`ifdef USE_POWER_PINS
    inout wire VPWR;
    inout wire VGND;
    inout wire VPB;
    inout wire VNB;
`else
    supply1 VPWR;
    supply0 VGND;
    supply1 VPB;
    supply0 VNB;
`endif
    wire buf_Q;
    reg notifier;
    wire D_delayed;
    wire CLK_delayed;
    wire awake;
    assign awake = (VPWR === 1'b1);
    phd_udp_dff$P_pp$PG$N dff0 (buf_Q, D_delayed, CLK_delayed, notifier, VPWR, VGND);
    buf buf0 (Q, buf_Q);
`ifdef PHD_FUNCTIONAL
    assign D_delayed = D;
    assign CLK_delayed = CLK;
`else
    specify
        (posedge CLK => (Q +: D)) = (0:0:0, 0:0:0);
        $width (posedge CLK &&& awake, 1.0:1.0:1.0, 0, notifier);
        $width (negedge CLK &&& awake, 1.0:1.0:1.0, 0, notifier);
        $setuphold (posedge CLK, posedge D, 0:0:0, 0:0:0, notifier, awake, awake, CLK_delayed, D_delayed);
        $setuphold (posedge CLK, negedge D, 0:0:0, 0:0:0, notifier, awake, awake, CLK_delayed, D_delayed);
    endspecify
`endif
endmodule
`endcelldefine

`celldefine
// Set flip-flop with an active-low set pin and conditioned timing arcs.
module phd__dfstp_2 (Q, CLK, D, SET_B
`ifdef USE_POWER_PINS
    , VPWR, VGND, VPB, VNB
`endif
);
    output wire Q;
    input wire CLK, D, SET_B;
`ifdef USE_POWER_PINS
    inout wire VPWR, VGND, VPB, VNB;
`else
    supply1 VPWR, VPB;
    supply0 VGND, VNB;
`endif
    wire buf_Q, SET, D_delayed, SET_B_delayed, CLK_delayed;
    reg notifier;
    wire awake, cond0, cond1;
    not not0 (SET, SET_B_delayed);
    phd_udp_dff$PS_pp$PG$N dff0 (buf_Q, D_delayed, CLK_delayed, SET, notifier, VPWR, VGND);
    assign awake = (VPWR === 1'b1);
    assign cond0 = ((SET_B_delayed === 1'b1) && awake);
    assign cond1 = ((SET_B === 1'b1) && awake);
    buf buf0 (Q, buf_Q);
`ifndef PHD_FUNCTIONAL
    specify
        (negedge SET_B => (Q +: SET_B)) = (0:0:0, 0:0:0);
        if (SET_B == 1'b1) (posedge CLK => (Q : D)) = (0.1:0.2:0.3, 0.1:0.2:0.3);
        $recrem (posedge SET_B, posedge CLK, 0:0:0, 0:0:0, notifier, awake, awake, SET_B_delayed, CLK_delayed);
        $setuphold (posedge CLK, posedge D, 0:0:0, 0:0:0, notifier, cond0, cond0, CLK_delayed, D_delayed);
        $setuphold (posedge CLK, negedge D, 0:0:0, 0:0:0, notifier, cond0, cond0, CLK_delayed, D_delayed);
        $width (negedge SET_B &&& awake, 1.0:1.0:1.0, 0, notifier);
        $width (posedge CLK &&& cond1, 1.0:1.0:1.0, 0, notifier);
    endspecify
`endif
endmodule
`endcelldefine

`celldefine
// ANSI header with the rails in front.
module phd__nand2_1 (
`ifdef USE_POWER_PINS
    input wire VPWR,
    input wire VGND,
    input wire VPB,
    input wire VNB,
`endif
    output wire Y,
    input wire A,
    input wire B
);
    wire nand0_out_Y;
`ifdef USE_POWER_PINS
    wire pwrgood_pp0_out_Y;
    nand nand0 (nand0_out_Y, B, A);
    phd_udp_pwrgood_pp$PG pwrgood_pp0 (pwrgood_pp0_out_Y, nand0_out_Y, VPWR, VGND);
    buf buf0 (Y, pwrgood_pp0_out_Y);
`else
    nand nand0 (nand0_out_Y, B, A);
    buf buf0 (Y, nand0_out_Y);
`endif
    specify
        (A => Y) = (0:0:0, 0:0:0);
        (B => Y) = (0:0:0, 0:0:0);
    endspecify
endmodule
`endcelldefine

`celldefine
// A four-input and-or-invert cell.
module phd__a22oi_1 (
    output wire Y,
    input wire A1, A2, B1, B2
`ifdef USE_POWER_PINS
    , input wire VPWR, VGND, VPB, VNB
`endif
);
    wire nand0_out, nand1_out, and0_out_Y;
    nand nand0 (nand0_out, A2, A1);
    nand nand1 (nand1_out, B2, B1);
    and and0 (and0_out_Y, nand0_out, nand1_out);
    buf buf0 (Y, and0_out_Y);
endmodule
`endcelldefine

`celldefine
// Clock-gating cell: a latch on the enable, then an and with the clock.
module phd__dlclkp_1 (GCLK, GATE, CLK
`ifdef USE_POWER_PINS
    , VPWR, VGND, VPB, VNB
`endif
);
    output wire GCLK;
    input wire GATE, CLK;
`ifdef USE_POWER_PINS
    inout wire VPWR, VGND, VPB, VNB;
`endif
    reg m0;
    wire clkn;
    not not0 (clkn, CLK);
    always @(clkn or GATE)
        if (clkn) m0 = GATE;
    and and0 (GCLK, m0, CLK);
endmodule
`endcelldefine

// A hard macro the flow replaces: ports only.
(* blackbox *)
module phd__sram_1rw_64x32 (
`ifdef USE_POWER_PINS
    inout wire vccd1,
    inout wire vssd1,
`endif
    input wire clk0,
    input wire csb0,
    input wire web0,
    input wire [3:0] wmask0,
    input wire [5:0] addr0,
    input wire [31:0] din0,
    output wire [31:0] dout0
);
endmodule

// A tap cell and a fill cell: rails only, no logic.
module phd__tapvpwrvgnd_1 (
`ifdef USE_POWER_PINS
    inout wire VPWR,
    inout wire VGND
`endif
);
endmodule

// Cells wired together as a synthesised netlist writes them, rails from supplies.
module phd_cells_sample (
    input wire clk,
    input wire d_in,
    input wire set_n,
    input wire en,
    input wire a, b, c, e,
    output wire q0, q1, y, gclk,
    output wire [31:0] rdata
);
    supply1 vdd;
    supply0 vss;
    wire n1;
    phd__nand2_1 u_nand (.VPWR(vdd), .VGND(vss), .VPB(vdd), .VNB(vss), .Y(n1), .A(a), .B(b));
    phd__a22oi_1 u_aoi (.Y(y), .A1(n1), .A2(c), .B1(e), .B2(a), .VPWR(vdd), .VGND(vss), .VPB(vdd), .VNB(vss));
    phd__dfxtp_1 u_ff0 (.Q(q0), .CLK(clk), .D(d_in), .VPWR(vdd), .VGND(vss), .VPB(vdd), .VNB(vss));
    phd__dfstp_2 u_ff1 (.Q(q1), .CLK(clk), .D(n1), .SET_B(set_n), .VPWR(vdd), .VGND(vss), .VPB(vdd), .VNB(vss));
    phd__dlclkp_1 u_icg (.GCLK(gclk), .GATE(en), .CLK(clk), .VPWR(vdd), .VGND(vss), .VPB(vdd), .VNB(vss));
    phd__sram_1rw_64x32 u_mem (
        .vccd1(vdd), .vssd1(vss),
        .clk0(clk), .csb0(~en), .web0(1'b1), .wmask0(4'hf), .addr0({q0, q1, y, n1, 2'b00}), .din0(32'd0),
        .dout0(rdata)
    );
    phd__tapvpwrvgnd_1 u_tap (.VPWR(vdd), .VGND(vss));
endmodule

`default_nettype wire
