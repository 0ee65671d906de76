// A gate-level netlist as a synthesis tool writes it, with a small cell library: user
// primitives (combinational and sequential), built-in gates with strengths and delays,
// switches, pull gates, wired nets and escaped names.
`timescale 1ns/10ps
primitive rl_udp_mux2 (y, s, a, b);
  output y;
  input s, a, b;
  table
  // s a b : y   (equal data inputs decide the output whatever the select)
     ? 0 0 : 0;
     ? 1 1 : 1;
     0 0 1 : 0;
     0 1 0 : 1;
     1 0 1 : 1;
     1 1 0 : 0;
     0 0 x : 0;
     0 1 x : 1;
     1 x 0 : 0;
     1 x 1 : 1;
  endtable
endprimitive

primitive rl_udp_dff_r (q, clk, d, rn);
  output q;
  reg q;
  input clk, d, rn;
  initial q = 1'b0;
  table
  // clk  d  rn : q : q+
     ?    ?  0  : ? : 0;
     r    0  1  : ? : 0;
     r    1  1  : ? : 1;
     (0x) 0  1  : 0 : 0;
     (0x) 1  1  : 1 : 1;
     f    ?  1  : ? : -;
     (?0) ?  1  : ? : -;
     ?    *  1  : ? : -;
     ?    ?  (?1) : ? : -;
  endtable
endprimitive

primitive rl_udp_latch (q, en, d);
  output q; reg q;
  input en, d;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive

module RL_NAND2X1 (A, B, Y);
  input A, B;
  output Y;
  nand #(0.05:0.07:0.10, 0.04:0.06:0.09) g0 (Y, A, B);
  specify
    (A => Y) = (0.07, 0.06);
    (B => Y) = (0.08, 0.06);
  endspecify
endmodule

module RL_MUX2X1 (S, A, B, Y);
  input S, A, B;
  output Y;
  rl_udp_mux2 #1 u0 (Y, S, A, B);
endmodule

module RL_DFFRX1 (CK, D, RN, Q, QN);
  input CK, D, RN;
  output Q, QN;
  wire q_int;
  rl_udp_dff_r u0 (q_int, CK, D, RN);
  buf (strong0, strong1) #0.1 b0 (Q, q_int);
  not #(0.1) n0 (QN, q_int);
endmodule

module RL_TBUFX2 (A, OE, Y);
  input A, OE;
  output Y;
  bufif1 (strong0, weak1) #(0.2, 0.2, 0.3) t0 (Y, A, OE);
endmodule

module RL_TIEHI (Y);
  output Y;
  supply1 vdd;
  buf (Y, vdd);
endmodule

module rl_netlist_top (clk, rst_n, in0, in1, sel, oe, out, bus, \q[0] , \q[1] );
  input clk, rst_n, in0, in1, sel, oe;
  output out;
  inout bus;
  output \q[0] , \q[1] ;

  wire n1, n2, n3, n4, \u_core/n5 , logic_1;
  wand wired_and;
  wor wired_or;
  tri1 pulled_up;
  trireg (medium) #(1, 1, 50) held;
  wire [3:0] vec;

  RL_NAND2X1 U1 (.A(in0), .B(in1), .Y(n1));
  RL_MUX2X1 U2 (.S(sel), .A(n1), .B(in0), .Y(n2));
  RL_DFFRX1 \u_core/q_reg[0]  (.CK(clk), .D(n2), .RN(rst_n), .Q(\q[0] ), .QN(n3));
  RL_DFFRX1 \u_core/q_reg[1]  (.CK(clk), .D(n3), .RN(rst_n), .Q(\q[1] ), .QN());
  RL_TBUFX2 U3 (.A(\q[1] ), .OE(oe), .Y(bus));
  RL_TIEHI U4 (.Y(logic_1));

  and #2 (wired_and, n1, n2);
  or (weak0, weak1) #(1:2:3) (wired_and, n2, n3);
  xor (wired_or, n1, \q[0] );
  nor #(1, 2) (wired_or, n3, logic_1);
  nand (n4, in0, in1, sel, oe);
  xnor g_x (\u_core/n5 , n4, n1);

  pullup (pulled_up);
  pulldown (weak0) pd (held);
  nmos #(0.5) sw0 (held, n4, oe);
  pmos sw1 (held, \u_core/n5 , oe);
  cmos (vec[0], n1, sel, n4);
  rnmos (vec[1], n2, sel);
  tran t1 (vec[2], vec[3]);
  tranif1 #(0.3) t2 (vec[2], pulled_up, oe);
  rtranif0 (vec[3], held, sel);
  bufif0 #(1, 2, 3) (vec[3], n1, oe);
  notif1 (vec[3], n2, sel);

  rl_udp_latch (strong0, pull1) #(0.5, 0.6) lat (n_lat, oe, n1);
  rl_udp_mux2 u_m [1:0] ({vec[1], vec[0]}, sel, {n1, n2}, {n3, n4});

  assign (pull0, pull1) #0.2 out = wired_and & wired_or & pulled_up;
  assign (supply0, highz1) bus = 1'b0;
endmodule
