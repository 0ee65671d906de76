// Cell models of a low-power library and the bench that picks them: a retention flip-flop
// whose checks carry conditions and delayed signals into a user primitive, skew checks between
// its two clocks, a no-change check on a clock gate, polarity and edge-sensitive paths with
// state conditions, pulse filtering by path pulse limits and the on-detect style, and a
// configuration binding the bench to behavioural or timed cells per instance.
`timescale 1ns/1ps
`celldefine

primitive lpr_udp_rff (q, d, ck, rst_n, save, nt);
  output q;
  reg q;
  input d, ck, rst_n, save, nt;
  table
  // d ck rst_n save nt : q : q+
     ?  ?   0    0   ?  : ? : 0;
     0  r   1    0   ?  : ? : 0;
     1  r   1    0   ?  : ? : 1;
     ?  ?   ?    1   ?  : ? : -;
     ?  f   ?    ?   ?  : ? : -;
     *  ?   ?    ?   ?  : ? : -;
     ?  ?   r    ?   ?  : ? : -;
     ?  ?   ?    *   ?  : ? : -;
     ?  ?   ?    ?   *  : ? : x;
  endtable
endprimitive

module lpr_rdff (Q, D, CK, RN, SAVE, RESTORE);
  output Q;
  input D, CK, RN, SAVE, RESTORE;
  reg notifier;
  wire d_d, ck_d, rn_d, save_d;
  wire enable_d = RN & ~SAVE;
  wire enable_restore = ~RESTORE;

  lpr_udp_rff u_ff (Q, d_d, ck_d, rn_d, save_d, notifier);

  specify
    specparam t_su_r = 0.045, t_hd_r = 0.020, t_su_f = 0.050, t_hd_f = 0.025;
    specparam t_rec = 0.110, t_rem = 0.060, t_w = 0.090, t_per = 0.400;
    specparam PATHPULSE$CK$Q = (0.010, 0.030);
    pulsestyle_ondetect Q;
    showcancelled Q;

    (posedge CK => (Q +: D)) = (0.120:0.150:0.190, 0.110:0.140:0.180);
    if (RN && !SAVE) (posedge CK *> (Q -: D)) = 0.150;
    (negedge RN => (Q +: 1'b0)) = (0.090, 0.080);
    (RESTORE -=> Q) = 0.200;

    $setuphold(posedge CK &&& enable_d, posedge D, t_su_r, t_hd_r, notifier, , , ck_d, d_d);
    $setuphold(posedge CK &&& enable_d, negedge D, t_su_f, t_hd_f, notifier, , , ck_d, d_d);
    $recrem(posedge RN, posedge CK &&& enable_restore, t_rec, t_rem, notifier, , , rn_d, ck_d);
    $setup(SAVE, posedge CK, 0.070, notifier);
    $hold(posedge CK, SAVE, 0.030, notifier);
    $recovery(posedge RESTORE, posedge CK, 0.300, notifier);
    $removal(posedge RESTORE, posedge CK, 0.100, notifier);
    $width(posedge CK &&& enable_d, t_w, 0.001, notifier);
    $width(negedge RN, 0.250, 0, notifier);
    $period(posedge CK, t_per, notifier);
  endspecify

  assign save_d = SAVE;
endmodule

// An integrated clock gate: the enable must not move while the clock is high.
module crt_lpr_icg (GCK, CK, EN, TE);
  output GCK;
  input CK, EN, TE;
  reg latched, notifier;

  always @(CK or EN or TE)
    if (!CK) latched <= EN | TE;

  and (GCK, CK, latched);

  specify
    if (latched) (CK => GCK) = (0.048, 0.044);
    ifnone (CK => GCK) = (0.055, 0.050);
    $nochange(posedge CK, EN, 0, 0, notifier);
    $setuphold(posedge CK, EN, 0.030, 0.010, notifier);
    $setuphold(posedge CK, TE, 0.030, 0.010, notifier);
  endspecify
endmodule

// A two-clock synchroniser cell whose clocks are checked against each other.
module lpr_sync2 (Q, D, CKA, CKB);
  output Q;
  input D, CKA, CKB;
  reg s1, s2, notifier;

  always @(posedge CKA) s1 <= D;
  always @(posedge CKB) s2 <= s1;
  buf (Q, s2);

  specify
    specparam skew_max = 0.080;
    (posedge CKB => (Q +: s1)) = 0.130;
    $skew(posedge CKA, posedge CKB, skew_max, notifier);
    $timeskew(posedge CKA, posedge CKB, skew_max, notifier, 1'b1, 1'b0);
    $fullskew(posedge CKA, negedge CKB, 0.060, 0.070, notifier, 1'b1, 1'b0);
  endspecify
endmodule

// Behavioural stand-ins used when timing is not wanted.
module lpr_rdff_rtl (Q, D, CK, RN, SAVE, RESTORE);
  output reg Q;
  input D, CK, RN, SAVE, RESTORE;
  always @(posedge CK or negedge RN)
    if (!RN) Q <= 1'b0;
    else if (!SAVE) Q <= D;
endmodule

`endcelldefine

module lpr_bank (q, d, ck, en, rn, save, restore);
  output [3:0] q;
  input [3:0] d;
  input ck, en, rn, save, restore;
  wire gck;

  crt_lpr_icg u_icg (.GCK(gck), .CK(ck), .EN(en), .TE(1'b0));
  lpr_rdff u_b0 (.Q(q[0]), .D(d[0]), .CK(gck), .RN(rn), .SAVE(save), .RESTORE(restore));
  lpr_rdff u_b1 (.Q(q[1]), .D(d[1]), .CK(gck), .RN(rn), .SAVE(save), .RESTORE(restore));
  lpr_rdff u_b2 (.Q(q[2]), .D(d[2]), .CK(gck), .RN(rn), .SAVE(save), .RESTORE(restore));
  lpr_rdff u_b3 (.Q(q[3]), .D(d[3]), .CK(gck), .RN(rn), .SAVE(save), .RESTORE(restore));
endmodule

module tb_lpr_bench;
  reg ck, en, rn, save, restore, cka, ckb;
  reg [3:0] d;
  wire [3:0] q;
  wire qs;

  lpr_bank dut (.q(q), .d(d), .ck(ck), .en(en), .rn(rn), .save(save), .restore(restore));
  lpr_sync2 u_sync (.Q(qs), .D(q[0]), .CKA(cka), .CKB(ckb));

  initial begin
    ck = 0; cka = 0; ckb = 0;
    en = 1; rn = 0; save = 0; restore = 0; d = 4'h0;
    #3 rn = 1;
    repeat (8) @(negedge ck) d = d + 4'h3;
    save = 1;
    #7 save = 0;
    restore = 1;
    #2 restore = 0;
    #20 $display("q=%h qs=%b", q, qs);
    $finish;
  end

  always #2 ck = ~ck;
  always #3 cka = ~cka;
  always #5 ckb = ~ckb;
endmodule

config lpr_cfg_timed;
  design work.tb_lpr_bench;
  default liblist work;
  instance tb_lpr_bench.dut.u_b0 use work.lpr_rdff;
  instance tb_lpr_bench.dut.u_b1 use work.lpr_rdff_rtl;
endconfig

config lpr_cfg_fast;
  design work.tb_lpr_bench;
  default liblist work;
  cell lpr_rdff use work.lpr_rdff_rtl;
  instance tb_lpr_bench.u_sync liblist work;
endconfig
