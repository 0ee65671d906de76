// mode: v95
// A switch-level cell library: MOS and CMOS switches with min:typ:max delays, bidirectional
// pass gates, pull cells with strengths, gates with drive strengths and rise/fall/turn-off
// delays, charge-storage nets with decay times, a combinational and two sequential UDPs with
// level and edge entries, and a transistor-level latch and multiplexer built from them.
`timescale 1ns / 1ps

primitive sw6_maj_udp (y, a, b, c);
  output y;
  input a, b, c;
  table
  // a b c : y   (b stands for 0 or 1)
     0 0 ? : 0;
     0 ? 0 : 0;
     ? 0 0 : 0;
     1 1 ? : 1;
     1 ? 1 : 1;
     ? 1 1 : 1;
     x b x : x;
  endtable
endprimitive

primitive sw6_dff_udp (q, d, ck, rn);
  output q;
  reg q;
  input d, ck, rn;
  initial q = 1'b0;
  table
  // d  ck   rn : q : q+
     ?  ?    0  : ? : 0;
     0  r    1  : ? : 0;
     1  r    1  : ? : 1;
     0  (x1) 1  : 0 : 0;
     1  (x1) 1  : 1 : 1;
     ?  f    ?  : ? : -;
     ?  (?0) ?  : ? : -;
     *  ?    ?  : ? : -;
     ?  ?    (?1) : ? : -;
  endtable
endprimitive

primitive sw6_latch_udp (q, d, en);
  output q;
  reg q;
  input d, en;
  table
  // d en : q : q+
     0 1  : ? : 0;
     1 1  : ? : 1;
     ? 0  : ? : -;
     0 x  : 0 : 0;
     1 x  : 1 : 1;
  endtable
endprimitive

`celldefine
module sw6_inv (y, a);
  output y;
  input a;
  supply1 vdd;
  supply0 gnd;
  pmos #(0.1:0.12:0.15) p1 (y, vdd, a);
  nmos #(0.08:0.1:0.13) n1 (y, gnd, a);
endmodule

module sw6_nand2 (y, a, b);
  output y;
  input a, b;
  supply1 vdd;
  supply0 gnd;
  wire mid;
  pmos p1 (y, vdd, a), p2 (y, vdd, b);
  nmos #(1, 1) n1 (y, mid, a);
  nmos #(1, 1) n2 (mid, gnd, b);
endmodule

module sw6_tgate (y, a, en, enb);
  inout y, a;
  input en, enb;
  cmos #(0.2, 0.25, 0.3) c1 (y, a, en, enb);
endmodule

module sw6_pass_mux (y, a, b, s);
  output y;
  input a, b, s;
  wire sb;
  sw6_inv u_inv (sb, s);
  rcmos r1 (y, a, sb, s);
  rcmos r2 (y, b, s, sb);
endmodule

module sw6_bus_keeper (bus, en, dir);
  inout bus;
  input en, dir;
  wire side;
  tranif1 #(0.5:0.6:0.7, 0.4:0.5:0.6) t1 (bus, side, en);
  tranif0 #(1) t0 (side, bus, dir);
  rtran rt (side, bus);
  pullup (strong1) pu (side);
  pulldown (weak0) pd (bus);
endmodule

module sw6_dyn_node (out, pre_n, eval, a);
  output out;
  input pre_n, eval, a;
  trireg (medium) #(1, 2, 50) dyn;
  trireg (small) #(0:1:2, 0:1:2, 10:20:30) keep;
  supply1 vdd;
  supply0 gnd;
  wire foot;
  pmos pc (dyn, vdd, pre_n);
  nmos ev (dyn, foot, a);
  nmos ft (foot, gnd, eval);
  not #(1:2:3, 4:5:6) drv (out, dyn);
  bufif1 (strong0, weak1) #(1:2:3, 4:5:6, 7:8:9) kb (keep, dyn, eval);
endmodule

module sw6_gates (y1, y2, y3, y4, a, b, c);
  output y1, y2, y3, y4;
  input a, b, c;
  and (strong0, strong1) #(1:2:3, 4:5:6) g1 (y1, a, b, c);
  xor (pull0, pull1) #2 g2 (y2, a, b);
  nor #(3, 4) g3 (y3, a, c);
  notif0 (highz1, strong0) #(1, 2, 3) g4 (y4, a, c);
  buf (weak0, weak1) g5 (y4, b);
endmodule

module sw6_dff (q, d, ck, rn);
  output q;
  input d, ck, rn;
  wire qi;
  sw6_dff_udp #(1, 1) u (qi, d, ck, rn);
  buf (q, qi);
  specify
    specparam tpd = 1.2;
    (ck => q) = (tpd, tpd);
    (rn => q) = (0.8, 0.9);
  endspecify
endmodule
`endcelldefine

module sw6_latch_chain (q, d, en);
  output [3:0] q;
  input [3:0] d;
  input en;
  sw6_latch_udp l0 (q[0], d[0], en), l1 (q[1], d[1], en);
  sw6_latch_udp l2 (q[2], d[2], en), l3 (q[3], d[3], en);
endmodule

module sw6_cell_top (y, d, ck, rn, sel, pre_n, eval);
  output [2:0] y;
  input d, ck, rn, sel, pre_n, eval;
  wire bus, m;
  sw6_dff     u_ff  (y[0], d, ck, rn);
  sw6_pass_mux u_mx (m, d, y[0], sel);
  sw6_maj_udp u_um  (y[1], sel, m, d);
  sw6_dyn_node u_dn (y[2], pre_n, eval, m);
  sw6_bus_keeper u_bk (bus, sel, d);
endmodule
