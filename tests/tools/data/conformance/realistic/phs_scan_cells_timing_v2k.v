// Scan and reset flip-flops of a cell library with full timing: specparams whose names carry
// '$', pulse-style and cancelled-pulse declarations, state-dependent and ifnone paths, full
// and parallel connections with polarity, every timing check with notifier, conditions and
// delayed signals, and the user primitive of the flop after the cells that use it.
`timescale 1ns / 1ps
`celldefine
module phs_sdfrtp_1 (Q, Q_N, CLK, D, SCD, SCE, RESET_B);
  output Q, Q_N;
  input CLK, D, SCD, SCE, RESET_B;
  reg notifier;
  wire mux_out, RESET, buf_Q;
  wire D_dly, SCD_dly, SCE_dly, CLK_dly, RESET_B_dly;
  wire awake, cond1, cond2, cond3, cond4, condb;
  supply1 VPWR;
  not (RESET, RESET_B_dly);
  assign mux_out = SCE_dly ? SCD_dly : D_dly;
  phs_udp_dff$PR_pp$PG$N u0 (buf_Q, mux_out, CLK_dly, RESET, notifier);
  buf (Q, buf_Q);
  not (Q_N, buf_Q);
  assign awake = (VPWR === 1'b1);
  assign cond1 = ((SCE_dly === 1'b0) && awake && (RESET_B_dly === 1'b1));
  assign cond2 = ((SCE_dly === 1'b1) && awake && (RESET_B_dly === 1'b1));
  assign cond3 = ((D_dly !== SCD_dly) && awake && (RESET_B_dly === 1'b1));
  assign cond4 = ((RESET_B === 1'b1) && awake);
  assign condb = cond4 & (SCE === 1'b0);
  specify
    specparam tplh$CLK$Q = 0.1, tphl$CLK$Q = 0.12;
    specparam PATHPULSE$CLK$Q = (0.01, 0.02);
    pulsestyle_onevent Q;
    showcancelled Q_N;
    (negedge RESET_B => (Q +: RESET_B)) = (0:0:0, 0:0:0);
    (negedge RESET_B => (Q_N -: RESET_B)) = (0:0:0, 0:0:0);
    if (RESET_B == 1'b1) (posedge CLK => (Q : CLK)) = (tplh$CLK$Q, tphl$CLK$Q);
    ifnone (posedge CLK => (Q : CLK)) = (0.2, 0.2);
    (CLK *> Q, Q_N) = 0.3;
    (D, SCD, SCE *> Q) = (0.1, 0.1, 0.1);
    $recrem (posedge RESET_B, posedge CLK, 0:0:0, 0:0:0, notifier, awake, awake, RESET_B_dly, CLK_dly);
    $setuphold (posedge CLK, posedge D, 0:0:0, 0:0:0, notifier, cond1, cond1, CLK_dly, D_dly);
    $setuphold (posedge CLK, negedge SCD, 0:0:0, 0:0:0, notifier, cond2, cond2, CLK_dly, SCD_dly);
    $setuphold (posedge CLK, posedge SCE, 0:0:0, 0:0:0, notifier, cond3, cond3, CLK_dly, SCE_dly);
    $width (posedge CLK &&& condb, 1.0:1.0:1.0, 0, notifier);
    $width (negedge RESET_B &&& awake, 1.0:1.0:1.0, 0, notifier);
    $period (posedge CLK, 2.0, notifier);
    $setup (D, posedge CLK &&& cond4, 0.05, notifier);
    $hold (posedge CLK, D &&& cond4, 0.05, notifier);
    $recovery (posedge RESET_B, posedge CLK, 0.1, notifier);
    $removal (posedge RESET_B, posedge CLK, 0.1, notifier);
    $skew (posedge CLK, negedge CLK, 1.0, notifier);
    $nochange (posedge CLK, D, 0, 0, notifier);
    $timeskew (posedge CLK, posedge RESET_B, 0.5, notifier, 1'b1, 1'b0);
    $fullskew (posedge CLK, negedge RESET_B, 0.5, 0.6, notifier, 1'b1, 1'b0);
    $width (posedge CLK, 1.0);
  endspecify
endmodule
`endcelldefine
primitive phs_udp_dff$PR_pp$PG$N (Q, D, CLK, RESET, NOTIFIER);
  output Q; reg Q;
  input D, CLK, RESET, NOTIFIER;
  table
    * b 0 ? : ? : -;
    ? ? 1 ? : ? : 0;
    0 r 0 ? : ? : 0;
    1 r 0 ? : ? : 1;
    ? f 0 ? : ? : -;
    ? ? ? * : ? : x;
  endtable
endprimitive

`celldefine
// A level-sensitive latch with an active-low reset and a gated enable.
module phs_dlrtp_1 (Q, RESET_B, D, GATE);
    output Q;
    input RESET_B, D, GATE;
    reg notifier;
    wire RESET, buf_Q, GATE_dly, D_dly, RESET_B_dly, awake;
    supply1 VPWR;
    supply0 VGND;
    not not0 (RESET, RESET_B_dly);
    phs_udp_dlatch$PR_pp$PG$N dlatch0 (buf_Q, D_dly, GATE_dly, RESET, notifier, VPWR, VGND);
    buf buf0 (Q, buf_Q);
    assign awake = (VPWR === 1'b1);
    specify
        (negedge RESET_B => (Q +: RESET_B)) = (0:0:0, 0:0:0);
        (D +=> Q) = (0:0:0, 0:0:0);
        (posedge GATE => (Q +: D)) = (0:0:0, 0:0:0);
        $width (posedge GATE &&& awake, 1.0:1.0:1.0, 0, notifier);
        $setuphold (negedge GATE, posedge D, 0:0:0, 0:0:0, notifier, awake, awake, GATE_dly, D_dly);
        $setuphold (negedge GATE, negedge D, 0:0:0, 0:0:0, notifier, awake, awake, GATE_dly, D_dly);
        $recrem (posedge RESET_B, negedge GATE, 0:0:0, 0:0:0, notifier, awake, awake, RESET_B_dly, GATE_dly);
    endspecify
endmodule
`endcelldefine

primitive phs_udp_dlatch$PR_pp$PG$N (Q, D, GATE, RESET, NOTIFIER, VPWR, VGND);
    output Q;
    reg Q;
    input D, GATE, RESET, NOTIFIER, VPWR, VGND;
    table
    //  D  GATE RESET NOTIFIER VPWR VGND : Qt : Qt+1
        *  0    0     ?        1    0    : ?  : -;
        ?  ?    1     ?        1    0    : ?  : 0;
        0  1    0     ?        1    0    : ?  : 0;
        1  1    0     ?        1    0    : ?  : 1;
        ?  ?    ?     *        1    0    : ?  : x;
        ?  ?    ?     ?        0    ?    : ?  : x;
    endtable
endprimitive
