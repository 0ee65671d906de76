// A standard-cell library fragment and a netlist using it, as cell vendors write them:
// a cell-define region around a sequential user-defined primitive with edge rows, a combinational
// UDP, a flop cell with gate strengths and delays, a specify block with specparams, pulse
// control (PATHPULSE$, pulsestyle_onevent, showcancelled), edge-sensitive and polarity
// paths, conditional and ifnone paths, and the timing checks with notifiers and delayed
// signals; then wired-logic nets, tri0/tri1, trireg with charge strength, drive strengths on
// continuous assignments, and switch primitives.
`timescale 1ns/10ps
`celldefine
primitive cel_udp_dff_r (q, d, cp, rn, notifier);
  output q; reg q;
  input d, cp, rn, notifier;
  table
  // d  cp   rn  n : q : q+
     ?  ?    0   ? : ? : 0;
     0  r    1   ? : ? : 0;
     1  r    1   ? : ? : 1;
     ?  f    1   ? : ? : -;
     ?  (?0) 1   ? : ? : -;
     *  ?    1   ? : ? : -;
     ?  ?    r   ? : ? : -;
     ?  ?    ?   * : ? : x;
  endtable
endprimitive
primitive cel_udp_mux2 (y, a, b, s);
  output y;
  input a, b, s;
  table
    0 ? 0 : 0;
    1 ? 0 : 1;
    ? 0 1 : 0;
    ? 1 1 : 1;
    0 0 x : 0;
    1 1 x : 1;
  endtable
endprimitive
module CEL_DFFRX1 (Q, QN, D, CK, RN);
  output Q, QN;
  input D, CK, RN;
  reg notifier;
  wire dly_d, dly_ck;
  supply1 vdd;
  supply0 vss;
  cel_udp_dff_r u0 (q_int, D, CK, RN, notifier);
  buf (strong0, strong1) b0 (Q, q_int);
  not (weak0, weak1) #(0.01, 0.02) n0 (QN, q_int);
  specify
    specparam tpd_ck_q = 0.12, tpd_rn_q = 0.09;
    specparam PATHPULSE$ = (0.01, 0.02);
    pulsestyle_onevent Q;
    showcancelled QN;
    (posedge CK => (Q +: D)) = (tpd_ck_q, tpd_ck_q);
    (posedge CK => (QN -: D)) = (0.13, 0.14);
    (negedge RN => (Q +: 1'b0)) = tpd_rn_q;
    if (RN) (CK *> Q, QN) = (0.1, 0.1, 0.2, 0.2, 0.3, 0.3);
    ifnone (CK => Q) = 0.2;
    $setuphold(posedge CK &&& RN, posedge D, 0.05, 0.02, notifier, , , dly_ck, dly_d);
    $setuphold(posedge CK &&& RN, negedge D, 0.05, 0.02, notifier);
    $recrem(posedge RN, posedge CK, 0.1, 0.05, notifier);
    $width(negedge RN, 0.3, 0, notifier);
    $period(posedge CK, 1.0, notifier);
    $skew(posedge CK, negedge RN, 0.5);
    $nochange(posedge CK, D, 0, 0);
    $hold(posedge CK, D, 0.01);
  endspecify
endmodule
`endcelldefine
module cell_net_kinds (a, b, c, y1, y2, y3, bus);
  input a, b, c;
  output y1, y2, y3;
  inout [3:0] bus;
  wand y1;
  wor y2;
  triand ta;
  trior to;
  tri0 t0;
  tri1 t1;
  trireg (large) tr;
  trireg (small) #(1, 2, 50) tr2;
  tri [3:0] bus;
  wire (pull0, pull1) pw = a;
  assign y1 = a;
  assign y1 = b;
  assign y2 = a;
  assign y2 = c;
  assign (strong0, weak1) y3 = a & b;
  assign (weak0, strong1) y3 = c;
  bufif1 (bus[0], a, c);
  bufif0 #(1:2:3, 2:3:4, 1) (bus[1], b, c);
  notif1 (highz1, strong0) (bus[2], a, b);
  nmos (bus[3], a, c);
  rpmos (tr, b, c);
  cmos (tr2, a, b, c);
  tranif1 (ta, to, c);
  rtran (t0, t1);
  pullup (pw);
  pulldown (strong0) pd0 (t0);
  cel_udp_mux2 #3 mx (ta, a, b, c);
  CEL_DFFRX1 ff (.Q(), .QN(to), .D(a), .CK(b), .RN(c));
endmodule
