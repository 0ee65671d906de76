// Simulation models of an FPGA family's clock and I/O primitives: clock buffers with enable
// and a glitch-free select, double-data-rate input and output registers, a bidirectional
// buffer with its standard and drive strength parameters, and a tapped delay line whose tap
// delay follows from a reference-clock parameter. Timing checks are kept under a macro.

`timescale 1ps / 1ps

module kq_bufgce (O, CE, I);
    parameter CE_TYPE = "SYNC";
    parameter [0:0] IS_CE_INVERTED = 1'b0;
    parameter [0:0] IS_I_INVERTED = 1'b0;
    output O;
    input CE, I;

    wire i_in = I ^ IS_I_INVERTED;
    wire ce_in = CE ^ IS_CE_INVERTED;
    reg ce_lat;

    // a synchronous enable is taken while the clock is low
    always @(i_in or ce_in)
        if (!i_in) ce_lat <= CE_TYPE == "ASYNC" ? 1'b1 : ce_in;

    assign O = i_in & (CE_TYPE == "ASYNC" ? ce_in : ce_lat);
endmodule

module kq_bufgmux (O, I0, I1, S);
    parameter CLK_SEL_TYPE = "SYNC";
    parameter [0:0] INIT_OUT = 1'b0;
    output O;
    input I0, I1, S;

    reg q0, q1;
    reg q0_n, q1_n;
    initial begin
        q0 = 1'b1;
        q1 = 1'b0;
    end

    // each side hands over on its own falling edge, after the other has let go
    always @(negedge I0) q0_n <= ~S & ~q1;
    always @(negedge I1) q1_n <= S & ~q0;
    always @(q0_n) q0 = q0_n;
    always @(q1_n) q1 = q1_n;

    assign O = CLK_SEL_TYPE == "ASYNC" ? (S ? I1 : I0) : (I0 & q0) | (I1 & q1) | (INIT_OUT & ~q0 & ~q1);
endmodule

module kq_iddr (Q1, Q2, C, CE, D, R, S);
    parameter DDR_CLK_EDGE = "OPPOSITE_EDGE";
    parameter [0:0] INIT_Q1 = 1'b0;
    parameter [0:0] INIT_Q2 = 1'b0;
    parameter SRTYPE = "SYNC";
    output reg Q1, Q2;
    input C, CE, D, R, S;

    reg rise_d, fall_d, fall_held;
    initial begin
        Q1 = INIT_Q1;
        Q2 = INIT_Q2;
    end

    always @(posedge C) if (CE) rise_d <= D;
    always @(negedge C) if (CE) fall_d <= D;
    always @(posedge C) fall_held <= fall_d;

    always @(posedge C)
        if (R) begin
            Q1 <= 1'b0;
            Q2 <= 1'b0;
        end else if (S) begin
            Q1 <= 1'b1;
            Q2 <= 1'b1;
        end else if (CE) begin
            case (DDR_CLK_EDGE)
                "SAME_EDGE_PIPELINED": begin Q1 <= rise_d; Q2 <= fall_held; end
                "SAME_EDGE": begin Q1 <= D; Q2 <= fall_d; end
                default: Q1 <= D;
            endcase
        end

    always @(negedge C)
        if (DDR_CLK_EDGE == "OPPOSITE_EDGE" && CE && !R && !S) Q2 <= D;
endmodule

module kq_oddr (Q, C, CE, D1, D2, R, S);
    parameter DDR_CLK_EDGE = "SAME_EDGE";
    parameter [0:0] INIT = 1'b0;
    output Q;
    input C, CE, D1, D2, R, S;
    reg r1, r2, d2_lat;
    initial begin
        r1 = INIT;
        r2 = INIT;
    end
    always @(posedge C)
        if (R) r1 <= 1'b0;
        else if (CE) begin
            r1 <= D1;
            d2_lat <= D2;
        end
    always @(negedge C)
        if (R) r2 <= 1'b0;
        else if (CE) r2 <= DDR_CLK_EDGE == "SAME_EDGE" ? d2_lat : D2;
    assign Q = C ? r1 : r2;
endmodule

module kq_iobuf (O, IO, I, T);
    parameter integer DRIVE = 12;
    parameter IBUF_LOW_PWR = "TRUE";
    parameter IOSTANDARD = "DEFAULT";
    parameter SLEW = "SLOW";
    output O;
    inout IO;
    input I, T;

    initial begin
        case (DRIVE)
            2, 4, 6, 8, 12, 16, 24: ;
            default: begin
                $display("kq_iobuf %m: DRIVE %0d is not one of 2, 4, 6, 8, 12, 16, 24", DRIVE);
                #1 $finish;
            end
        endcase
    end

    bufif0 drv (IO, I, T);
    buf rcv (O, IO);
endmodule

module kq_idelay (DATAOUT, C, CE, INC, LD, CNTVALUEIN, CNTVALUEOUT, IDATAIN);
    parameter integer IDELAY_VALUE = 0;
    parameter real REFCLK_FREQUENCY = 200.0;
    parameter IDELAY_TYPE = "FIXED";
    output DATAOUT;
    output [4:0] CNTVALUEOUT;
    input C, CE, INC, LD, IDATAIN;
    input [4:0] CNTVALUEIN;

    // 32 taps span half a reference period (in ps)
    localparam real TAP_PS = 1.0e6 / (REFCLK_FREQUENCY * 64.0);

    reg [4:0] taps;
    reg delayed;
    initial taps = IDELAY_VALUE;

    always @(posedge C)
        if (IDELAY_TYPE != "FIXED") begin
            if (LD) taps <= IDELAY_TYPE == "VAR_LOAD" ? CNTVALUEIN : IDELAY_VALUE;
            else if (CE) taps <= INC ? taps + 5'd1 : taps - 5'd1;
        end

    always @(IDATAIN) delayed <= #(TAP_PS * taps) IDATAIN;

    assign DATAOUT = delayed;
    assign CNTVALUEOUT = taps;
endmodule

module kq_fdce_t (Q, C, CE, CLR, D);
    parameter [0:0] INIT = 1'b0;
    output Q;
    input C, CE, CLR, D;
    reg q_out;
    reg notifier;
    wire d_dly, c_dly, ce_dly, clr_dly;
    initial q_out = INIT;

`ifdef KQ_CELL_TIMING
    always @(notifier) q_out <= 1'bx;
`else
    assign d_dly = D;
    assign c_dly = C;
    assign ce_dly = CE;
    assign clr_dly = CLR;
`endif

    always @(posedge c_dly or posedge clr_dly)
        if (clr_dly) q_out <= 1'b0;
        else if (ce_dly) q_out <= d_dly;
    assign Q = q_out;

`ifdef KQ_CELL_TIMING
    wire ce_and_not_clr = ce_dly && !clr_dly;
    specify
        (C => Q) = (100:100:100, 100:100:100);
        (CLR => Q) = (0:0:0, 0:0:0);
        $period(posedge C, 0:0:0, notifier);
        $recrem(negedge CLR, posedge C, 0:0:0, 0:0:0, notifier, , , clr_dly, c_dly);
        $setuphold(posedge C, posedge CE, 0:0:0, 0:0:0, notifier, , , c_dly, ce_dly);
        $setuphold(posedge C, negedge CE, 0:0:0, 0:0:0, notifier, , , c_dly, ce_dly);
        $setuphold(posedge C, posedge D, 0:0:0, 0:0:0, notifier, ce_and_not_clr, ce_and_not_clr, c_dly, d_dly);
        $setuphold(posedge C, negedge D, 0:0:0, 0:0:0, notifier, ce_and_not_clr, ce_and_not_clr, c_dly, d_dly);
        $width(posedge CLR, 0:0:0, 0, notifier);
        specparam PATHPULSE$ = 0;
    endspecify
`endif
endmodule

// A source-synchronous receiver built from the primitives.
module kq_ss_rx (clk_p, data_p, rst, dly_ld, dly_inc, dly_ce, q_rise, q_fall, sel_alt, alt_clk, clk_out);
    input clk_p, rst, dly_ld, dly_inc, dly_ce, sel_alt, alt_clk;
    input [3:0] data_p;
    output [3:0] q_rise, q_fall;
    output clk_out;

    wire clk_g;
    kq_bufgce #(.CE_TYPE("SYNC")) u_ce (.O(clk_g), .CE(~rst), .I(clk_p));
    kq_bufgmux u_mux (.O(clk_out), .I0(clk_g), .I1(alt_clk), .S(sel_alt));

    genvar b;
    generate
        for (b = 0; b < 4; b = b + 1) begin : lane
            wire d_dly;
            kq_idelay #(.IDELAY_TYPE("VARIABLE"), .IDELAY_VALUE(8 + b), .REFCLK_FREQUENCY(300.0)) u_dly (
                .DATAOUT(d_dly), .C(clk_g), .CE(dly_ce), .INC(dly_inc), .LD(dly_ld),
                .CNTVALUEIN(5'd0), .CNTVALUEOUT(), .IDATAIN(data_p[b]));
            kq_iddr #(.DDR_CLK_EDGE("SAME_EDGE_PIPELINED")) u_iddr (
                .Q1(q_rise[b]), .Q2(q_fall[b]), .C(clk_g), .CE(1'b1), .D(d_dly), .R(rst), .S(1'b0));
        end
    endgenerate
endmodule
