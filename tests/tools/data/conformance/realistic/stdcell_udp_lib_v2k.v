// A small standard-cell library in the form foundry kits ship: cells between celldefine
// markers, user primitives of the combinational, level-sensitive and edge-sensitive kinds
// (with initial values, edge shorthands and "no change" outputs), a functional build that drops
// the timing, and specify blocks with conditional paths, timing checks with notifiers and
// delayed signals, and specparams.
`timescale 1ns/1ps

`celldefine
primitive scl_udp_mux2 (q, a, b, s);
  output q;
  input  a, b, s;
  table
  // a b s : q
     0 ? 0 : 0;
     1 ? 0 : 1;
     ? 0 1 : 0;
     ? 1 1 : 1;
     0 0 x : 0;
     1 1 x : 1;
  endtable
endprimitive

primitive scl_udp_maj3 (q, a, b, c);
  output q;
  input  a, b, c;
  table
     1 1 ? : 1;
     1 ? 1 : 1;
     ? 1 1 : 1;
     0 0 ? : 0;
     0 ? 0 : 0;
     ? 0 0 : 0;
  endtable
endprimitive

primitive scl_udp_latch_r (q, d, en, rn, nt);
  output q;
  reg    q;
  input  d, en, rn, nt;
  initial q = 1'b0;
  table
  // d en rn nt : q : q+
     ?  ?  0  ? : ? : 0;
     1  1  1  ? : ? : 1;
     0  1  1  ? : ? : 0;
     ?  0  1  ? : ? : -;
     0  x  1  ? : 0 : 0;
     1  x  1  ? : 1 : 1;
     ?  ?  ?  * : ? : x;
  endtable
endprimitive

primitive scl_udp_dff_sr (q, d, ck, sn, rn, nt);
  output q;
  reg    q;
  input  d, ck, sn, rn, nt;
  table
  // d  ck    sn   rn   nt : q : q+
     ?  ?     0    1    ?  : ? : 1;
     ?  ?     1    0    ?  : ? : 0;
     ?  ?     0    0    ?  : ? : x;
     1  (01)  1    1    ?  : ? : 1;
     0  (01)  1    1    ?  : ? : 0;
     1  (x1)  1    1    ?  : 1 : 1;
     0  (x1)  1    1    ?  : 0 : 0;
     1  (0x)  1    1    ?  : 1 : 1;
     0  (0x)  1    1    ?  : 0 : 0;
     ?  (?0)  1    1    ?  : ? : -;
     ?  (1x)  1    1    ?  : ? : -;
     *  b     1    1    ?  : ? : -;
     ?  b     (?1) 1    ?  : ? : -;
     ?  b     1    (?1) ?  : ? : -;
     ?  ?     ?    ?    *  : ? : x;
  endtable
endprimitive

primitive scl_udp_toggle (q, t, ck);
  output q;
  reg    q;
  input  t, ck;
  initial q = 1'b1;
  table
  // t ck : q : q+
     1 r  : 0 : 1;
     1 r  : 1 : 0;
     0 r  : ? : -;
     ? n  : ? : -;
     * ?  : ? : -;
  endtable
endprimitive
`endcelldefine

`celldefine
module SCL_MUX2X1 (Z, A, B, S);
  output Z;
  input  A, B, S;
  scl_udp_mux2 u0 (Z, A, B, S);
  specify
    (A => Z) = (0.05, 0.06);
    (B => Z) = (0.05, 0.06);
    (S => Z) = (0.07:0.08:0.10, 0.07:0.09:0.11);
  endspecify
endmodule
`endcelldefine

`celldefine
module SCL_MAJ3X1 (Z, A, B, C);
  output Z;
  input  A, B, C;
  scl_udp_maj3 u0 (Z, A, B, C);
  specify
    if (B ^ C) (A => Z) = 0.09;
    if (A ^ C) (B => Z) = 0.09;
    if (A ^ B) (C => Z) = 0.09;
    ifnone (A => Z) = 0.04;
  endspecify
endmodule
`endcelldefine

`celldefine
module SCL_LATRX1 (Q, D, G, RN);
  output Q;
  input  D, G, RN;
  reg    notifier;
  wire   dD, dG, dRN;
`ifdef FUNCTIONAL
  scl_udp_latch_r u0 (Q, D, G, RN, 1'b0);
`else
  scl_udp_latch_r u0 (Q, dD, dG, dRN, notifier);
  specify
    specparam t_dq = 0.11, t_gq = 0.12, t_su = 0.04, t_hd = 0.02;
    (D => Q) = t_dq;
    (posedge G => (Q +: D)) = t_gq;
    (negedge RN => (Q +: 1'b0)) = (0.08, 0.09);
    $setuphold(negedge G, posedge D, t_su, t_hd, notifier, , , dG, dD);
    $setuphold(negedge G, negedge D, t_su, t_hd, notifier, , , dG, dD);
    $recrem(posedge RN, negedge G, 0.05, 0.03, notifier, , , dRN, dG);
    $width(posedge G, 0.15, 0, notifier);
    $width(negedge RN, 0.20, 0, notifier);
  endspecify
`endif
endmodule
`endcelldefine

`celldefine
module SCL_DFFSRX1 (Q, QN, D, CK, SN, RN);
  output Q, QN;
  input  D, CK, SN, RN;
  reg    notifier;
  wire   dD, dCK, dSN, dRN;
  wire   q_int;
  wire   ck_en = SN & RN;
`ifdef FUNCTIONAL
  scl_udp_dff_sr u0 (q_int, D, CK, SN, RN, 1'b0);
`else
  scl_udp_dff_sr u0 (q_int, dD, dCK, dSN, dRN, notifier);
`endif
  buf  b0 (Q, q_int);
  not  b1 (QN, q_int);
`ifndef FUNCTIONAL
  specify
    specparam tpd_ck_q = 0.10:0.12:0.15, t_su = 0.05, t_hd = 0.02;
    specparam PATHPULSE$ = (0.01, 0.02);
    if (SN && RN) (posedge CK => (Q +: D)) = (tpd_ck_q, tpd_ck_q);
    if (SN && RN) (posedge CK => (QN -: D)) = (tpd_ck_q, tpd_ck_q);
    (negedge RN => (Q +: 1'b0)) = (0.08, 0.09);
    (negedge SN => (Q +: 1'b1)) = (0.08, 0.09);
    (RN, SN *> QN) = (0.09, 0.10);
    $setuphold(posedge CK &&& ck_en, posedge D, t_su, t_hd, notifier, , , dCK, dD);
    $setuphold(posedge CK &&& ck_en, negedge D, t_su, t_hd, notifier, , , dCK, dD);
    $recrem(posedge RN, posedge CK &&& SN, 0.10, 0.05, notifier, , , dRN, dCK);
    $recrem(posedge SN, posedge CK &&& RN, 0.10, 0.05, notifier, , , dSN, dCK);
    $width(posedge CK &&& ck_en, 0.20, 0, notifier);
    $width(negedge CK &&& ck_en, 0.20, 0, notifier);
    $width(negedge RN, 0.30, 0, notifier);
    $width(negedge SN, 0.30, 0, notifier);
    $period(posedge CK, 0.50, notifier);
    $skew(posedge CK, negedge CK, 0.10, notifier);
    $nochange(posedge CK &&& ck_en, D, 0, 0, notifier);
  endspecify
`endif
endmodule
`endcelldefine

`celldefine
module SCL_TFFX1 (Q, T, CK);
  output Q;
  input  T, CK;
  reg    notifier;
  scl_udp_toggle u0 (Q, T, CK);
  specify
    (posedge CK => (Q : T)) = 0.13;
    $setup(T, posedge CK, 0.04, notifier);
    $hold(posedge CK, T, 0.01, notifier);
    $timeskew(posedge CK, negedge T, 0.10, notifier, 1, 0);
    $fullskew(posedge CK, negedge CK, 0.10, 0.20, notifier, 1, 0);
  endspecify
endmodule
`endcelldefine

`celldefine
module SCL_TIEHI (Z);
  output Z;
  supply1 vdd;
  buf (Z, vdd);
endmodule
`endcelldefine

`celldefine
module SCL_CKGATE (GCK, CK, EN, SE);
  output GCK;
  input  CK, EN, SE;
  reg    en_l, notifier;
  always @(CK or EN or SE)
    if (!CK) en_l = EN | SE;
  and (GCK, CK, en_l);
  specify
    (CK => GCK) = (0.06, 0.07);
    $setuphold(posedge CK, posedge EN, 0.03, 0.02, notifier);
    $setuphold(posedge CK, negedge EN, 0.03, 0.02, notifier);
    $setuphold(posedge CK, SE, 0.03, 0.02, notifier);
    $width(negedge CK, 0.2);
  endspecify
endmodule
`endcelldefine
