// A standard-cell simulation library as foundries ship it: sequential primitives with edge
// entries and notifier inputs, cells with state-dependent and edge-sensitive module paths,
// full timing checks with notifiers and delayed signals, specparams and pulse control,
// bidirectional switches, pull cells, charge-storage nets, min:typ:max net delays, open
// inputs pulled by `unconnected_drive, and a configuration choosing cells for a netlist.
`resetall
`timescale 1ns/1ps
`celldefine

primitive rl_cl_udp_dff (q, d, cp, cdn, sdn, notifier);
  output q;
  reg q;
  input d, cp, cdn, sdn, notifier;
  table
  // d   cp    cdn sdn ntf : q : q+
     ?   ?     0   1   ?   : ? : 0;
     ?   ?     1   0   ?   : ? : 1;
     ?   ?     0   0   ?   : ? : x;
     0   r     1   1   ?   : ? : 0;
     1   r     1   1   ?   : ? : 1;
     0   (x1)  ?   1   ?   : 0 : 0;
     1   (x1)  1   ?   ?   : 1 : 1;
     0   (0x)  ?   1   ?   : 0 : 0;
     1   (0x)  1   ?   ?   : 1 : 1;
     ?   (?0)  ?   ?   ?   : ? : -;
     ?   (1x)  ?   ?   ?   : ? : -;
     *   ?     ?   ?   ?   : ? : -;
     ?   ?     (?1) ?  ?   : ? : -;
     ?   ?     ?   (?1) ?  : ? : -;
     ?   n     ?   ?   ?   : ? : -;
     ?   ?     ?   ?   *   : ? : x;
  endtable
endprimitive

primitive rl_cl_udp_latch (q, d, g, notifier);
  output q;
  reg q;
  input d, g, notifier;
  initial q = 1'bx;
  table
  // d g ntf : q : q+
     0 1 ?   : ? : 0;
     1 1 ?   : ? : 1;
     ? 0 ?   : ? : -;
     0 x ?   : 0 : 0;
     1 x ?   : 1 : 1;
     ? ? *   : ? : x;
  endtable
endprimitive

primitive rl_cl_udp_mux (z, a, b, s);
  output z;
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

module RLCL_INV (A, Y);
  input A;
  output Y;
  not (Y, A);
  specify
    specparam tpd_lh = 0.021:0.030:0.044, tpd_hl = 0.018:0.025:0.039;
    (A => Y) = (tpd_lh, tpd_hl);
  endspecify
endmodule

module RLCL_MUX2 (A, B, S, Y);
  input A, B, S;
  output Y;
  rl_cl_udp_mux u0 (Y, A, B, S);
  specify
    if (S == 1'b0) (A => Y) = (0.05, 0.06);
    if (S == 1'b1) (B => Y) = (0.05, 0.06);
    ifnone (A => Y) = (0.07, 0.08);
    (S *> Y) = (0.09:0.10:0.12, 0.08:0.09:0.11);
  endspecify
endmodule

module RLCL_AOI22 (A1, A2, B1, B2, ZN);
  input A1, A2, B1, B2;
  output ZN;
  wire a, b;
  and (a, A1, A2);
  and (b, B1, B2);
  nor #(0.01) (ZN, a, b);
  specify
    (A1, A2 *> ZN) = (0.04, 0.03);
    if (!A1 && !A2) (B1 -=> ZN) = 0.05;
    if (A1 ^ A2) (B2 -=> ZN) = (0.05, 0.04, 0.06);
    ifnone (B1 => ZN) = 0.06;
    ifnone (B2 => ZN) = 0.06;
  endspecify
endmodule

module RLCL_DFFRS (D, CP, CDN, SDN, Q, QN);
  input D, CP, CDN, SDN;
  output Q, QN;
  reg notifier;
  wire d_d, cp_d, cdn_d, sdn_d;
  wire en_chk, cdn_chk, sdn_chk;

  rl_cl_udp_dff u_ff (q_int, d_d, cp_d, cdn_d, sdn_d, notifier);
  buf (Q, q_int);
  not (QN, q_int);

  and (en_chk, cdn_d, sdn_d);
  buf (cdn_chk, sdn_d);
  buf (sdn_chk, cdn_d);

  specify
    specparam tsu_d = 0.030, th_d = 0.012, trec = 0.040, trem = 0.020;
    specparam tw_hi = 0.080, tw_lo = 0.075, tper = 0.200;
    specparam PATHPULSE$CP$Q = (0.010, 0.020);
    pulsestyle_onevent Q, QN;
    showcancelled Q;

    (posedge CP => (Q +: D)) = (0.10:0.12:0.15, 0.11:0.13:0.16);
    (posedge CP => (QN -: D)) = (0.12, 0.14);
    (negedge CDN => (Q +: 1'b0)) = (0.08, 0.09);
    (negedge SDN => (Q +: 1'b1)) = (0.08, 0.09);
    if (CDN && SDN) (CP => QN) = 0.13;

    $setuphold(posedge CP &&& en_chk, posedge D, tsu_d, th_d, notifier, , , cp_d, d_d);
    $setuphold(posedge CP &&& en_chk, negedge D, tsu_d, th_d, notifier, , , cp_d, d_d);
    $recrem(posedge CDN &&& cdn_chk, posedge CP, trec, trem, notifier, , , cdn_d, cp_d);
    $recrem(posedge SDN &&& sdn_chk, posedge CP, trec, trem, notifier, , , sdn_d, cp_d);
    $width(posedge CP &&& en_chk, tw_hi, 0, notifier);
    $width(negedge CP &&& en_chk, tw_lo, 0, notifier);
    $width(negedge CDN, tw_lo, 0, notifier);
    $period(posedge CP, tper, notifier);
    $hold(posedge CP, D, th_d, notifier);
    $setup(D, posedge CP, tsu_d, notifier);
    $recovery(posedge CDN, posedge CP, trec, notifier);
    $removal(posedge CDN, posedge CP, trem, notifier);
    $skew(posedge CP, negedge CP, tper, notifier);
    $timeskew(posedge CP, posedge CDN, 0.5, notifier, 1'b1, 1'b0);
    $fullskew(posedge CP, negedge SDN, 0.4, 0.6, notifier, 1'b1, 1'b1);
    $nochange(posedge CP, D, 0, 0, notifier);
  endspecify
endmodule

module RLCL_LATCH (D, E, Q);
  input D, E;
  output Q;
  reg notifier;
  rl_cl_udp_latch u_l (Q, D, E, notifier);
  specify
    (D => Q) = (0.06, 0.07);
    (posedge E => (Q +: D)) = (0.08, 0.09);
    $setuphold(negedge E, D, 0.03, 0.01, notifier);
    $width(posedge E, 0.1, 0, notifier);
  endspecify
endmodule

// A pass-gate multiplexer and a bus keeper built from switches.
module RLCL_TGMUX (A, B, S, Y);
  input A, B, S;
  output Y;
  wire sn;
  not (sn, S);
  tranif1 t0 (A, Y, sn);
  tranif1 t1 (B, Y, S);
  specify
    (A, B *> Y) = 0.03;
    (S => Y) = 0.05;
  endspecify
endmodule

module RLCL_KEEPER (Z);
  inout Z;
  trireg (medium) #(0.1, 0.1, 20.0) hold;
  rtran (Z, hold);
endmodule

module RLCL_BIDIR (A, B, EN);
  inout A, B;
  input EN;
  tran (A, B);
  rtranif0 #(0.02, 0.03) r0 (A, B, EN);
  tranif0 #(1:2:3) t0 (A, B, EN);
endmodule

module RLCL_TIEHI (Z);
  output Z;
  pullup (strong1) p0 (Z);
endmodule

module RLCL_TIELO (Z);
  output Z;
  pulldown (strong0) p0 (Z);
endmodule

module RLCL_BUFZ (A, EN, Z);
  input A, EN;
  output Z;
  bufif1 (strong0, weak1) #(0.04:0.05:0.06, 0.04:0.05:0.06, 0.02) b0 (Z, A, EN);
endmodule
`endcelldefine

// Inputs left open in this block read as 1.
`unconnected_drive pull1
module rl_cl_block (in_a, in_b, sel, clk, rst_n, bus, out_q, out_l);
  input in_a, in_b, sel, clk, rst_n;
  inout bus;
  output out_q, out_l;
  wire #(0.1:0.2:0.3, 0.1:0.2:0.3) n_mux;
  wire (weak0, weak1) #0.05 n_inv = ~in_a;
  trireg (small) t_small;
  trireg (large) #(0, 0, 100) t_large;
  tri1 enable;
  wand w_and;
  wor w_or;
  wire n_open;

  assign w_and = in_a;
  assign w_and = in_b;
  assign w_or = in_a;
  assign w_or = in_b;

  RLCL_MUX2 u_mux (.A(in_a), .B(in_b), .S(sel), .Y(n_mux));
  RLCL_DFFRS u_ff (.D(n_mux), .CP(clk), .CDN(rst_n), .SDN(), .Q(out_q), .QN());
  RLCL_LATCH u_lat (.D(w_and), .E(enable), .Q(out_l));
  RLCL_BUFZ u_drv (.A(w_or), .EN(sel), .Z(bus));
  RLCL_KEEPER u_keep (.Z(bus));
  RLCL_TGMUX u_tg (.A(in_a), .B(n_inv), .S(sel), .Y(t_small));
  RLCL_BIDIR u_bd (.A(t_small), .B(t_large), .EN(sel));
  RLCL_AOI22 u_aoi (.A1(in_a), .A2(in_b), .B1(), .B2(n_mux), .ZN(n_open));
endmodule
`nounconnected_drive

module rl_cl_alt_mux (A, B, S, Y);
  input A, B, S;
  output Y;
  assign Y = S ? B : A;
endmodule

config rl_cl_cfg;
  design work.rl_cl_block;
  default liblist work;
  cell RLCL_MUX2 use work.rl_cl_alt_mux;
  instance rl_cl_block.u_lat liblist work;
endconfig
