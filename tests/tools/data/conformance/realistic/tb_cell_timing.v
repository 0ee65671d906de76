// Timing models of library cells as they come with a technology kit: a scan flip-flop with
// set-up and hold checks feeding delayed data and clock signals into its primitive, recovery
// and removal checks on an asynchronous clear, pulse-width and period checks, a latch with
// state-dependent paths, a multiplexer with conditional and ifnone paths, an adder cell with
// edge-sensitive and full connections, cancelled-pulse control and specparams of several kinds.
`timescale 1ns/10ps
`celldefine

primitive tct_udp_dff (q, d, cp, cdn, notifier);
  output q;
  reg q;
  input d, cp, cdn, notifier;
  table
  // d cp   cdn ntf : q : q+
     ?  ?    0   ?  : ? : 0;
     0  r    1   ?  : ? : 0;
     1  r    1   ?  : ? : 1;
     ?  f    1   ?  : ? : -;
     *  ?    1   ?  : ? : -;
     ?  ?    r   ?  : ? : -;
     ?  ?    ?   *  : ? : x;
  endtable
endprimitive

primitive tct_udp_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
  // s a b : y   (s selects b)
     0 0 ? : 0;
     0 1 ? : 1;
     1 ? 0 : 0;
     1 ? 1 : 1;
     x 0 0 : 0;
     x 1 1 : 1;
     ? x x : x;
  endtable
endprimitive

module tct_sdff (q, qn, d, si, se, cp, cdn);
  output q, qn;
  input d, si, se, cp, cdn;
  reg notifier;
  wire d_dly, si_dly, se_dly, cp_dly, cdn_dly, dsel;
  wire se_on, se_off, check_d, check_si;

  tct_udp_mux u_mux (dsel, se_dly, d_dly, si_dly);
  tct_udp_dff u_ff (q, dsel, cp_dly, cdn_dly, notifier);
  not (qn, q);

  assign se_on = se & cdn;
  assign se_off = ~se & cdn;
  buf (check_d, se_off);
  buf (check_si, se_on);

  specify
    specparam tpd_cp_q_r = 0.12, tpd_cp_q_f = 0.14;
    specparam tsu_d = 0.05, th_d = 0.03, tsu_si = 0.06, th_si = 0.02;
    specparam trec = 0.08, trem = 0.04, tw_cp = 0.20, tper = 0.50;
    specparam PATHPULSE$ = (0.01, 0.02);
    specparam PATHPULSE$cp$q = (0.015);

    (posedge cp => (q +: d)) = (tpd_cp_q_r, tpd_cp_q_f);
    (posedge cp => (qn -: d)) = (tpd_cp_q_r, tpd_cp_q_f);
    (negedge cdn => (q +: 1'b0)) = (0.10, 0.11);
    (negedge cdn => (qn -: 1'b0)) = 0.10;

    $setuphold(posedge cp &&& check_d, posedge d, tsu_d, th_d, notifier, , , cp_dly, d_dly);
    $setuphold(posedge cp &&& check_d, negedge d, tsu_d, th_d, notifier, , , cp_dly, d_dly);
    $setuphold(posedge cp &&& check_si, posedge si, tsu_si, th_si, notifier, , , cp_dly, si_dly);
    $setuphold(posedge cp &&& check_si, negedge si, tsu_si, th_si, notifier, , , cp_dly, si_dly);
    $setuphold(posedge cp, se, tsu_si, th_si, notifier, , , cp_dly, se_dly);
    $recrem(posedge cdn, posedge cp, trec, trem, notifier, , , cdn_dly, cp_dly);
    $width(posedge cp &&& cdn, tw_cp, 0, notifier);
    $width(negedge cp &&& cdn, tw_cp, 0, notifier);
    $width(negedge cdn, tw_cp, 0, notifier);
    $period(posedge cp, tper, notifier);
    $hold(posedge cp, d &&& check_d, th_d);
    $setup(d, posedge cp &&& check_d, tsu_d);
  endspecify
endmodule

module tct_latch (q, d, en);
  output q;
  input d, en;
  reg q, notifier;

  always @(d or en or notifier)
    if (notifier === 1'bx) q = 1'bx;
    else if (en) q = d;

  specify
    specparam tpd_d_q = 0.09, tpd_en_q = 0.11;
    if (en) (d => q) = tpd_d_q;
    if (!en) (d => q) = 0.0;
    ifnone (d => q) = tpd_d_q;
    (posedge en => (q : d)) = tpd_en_q;
    $setup(d, negedge en, 0.04, notifier);
    $hold(negedge en, d, 0.02, notifier);
    $width(posedge en, 0.15, 0.0, notifier);
    $skew(posedge en, negedge d, 0.3, notifier);
    $nochange(posedge en, d, 0.0, 0.0, notifier);
  endspecify
endmodule

module tct_mux4 (y, a, s);
  output y;
  input [3:0] a;
  input [1:0] s;

  assign y = a[s];

  specify
    if (s == 2'b00) (a[0] => y) = (0.07, 0.08);
    if (s == 2'b01) (a[1] => y) = (0.07, 0.08);
    if (s == 2'b10) (a[2] => y) = (0.07, 0.08);
    if (s == 2'b11) (a[3] => y) = (0.07, 0.08);
    ifnone (a *> y) = (0.09, 0.10);
    (s *> y) = (0.10:0.12:0.15, 0.11:0.13:0.16);
  endspecify
endmodule

module tct_fa (co, s, a, b, ci);
  output co, s;
  input a, b, ci;

  assign {co, s} = a + b + ci;

  specify
    specparam t01 = 0.1, t10 = 0.12, t0z = 0.2, tz1 = 0.2, t1z = 0.2, tz0 = 0.2;
    showcancelled co, s;
    pulsestyle_ondetect s;
    (a, b, ci *> co, s) = (t01, t10, t0z, tz1, t1z, tz0);
    (ci +=> s) = 0.05;
  endspecify
endmodule

module tct_tri (y, a, oe);
  output y;
  input a, oe;

  bufif1 (y, a, oe);

  specify
    noshowcancelled y;
    pulsestyle_onevent y;
    (a => y) = (0.05, 0.06);
    (oe => y) = (0.07, 0.08, 0.09);
    $width(posedge oe, 0.2);
  endspecify
endmodule

`endcelldefine

module tct_cells_top;
  reg d, si, se, cp, cdn, en;
  reg [3:0] a;
  reg [1:0] s;
  wire q, qn, lq, y, co, sum, ty;

  tct_sdff u_sdff (q, qn, d, si, se, cp, cdn);
  tct_latch u_lat (lq, d, en);
  tct_mux4 u_mux (y, a, s);
  tct_fa u_fa (co, sum, d, si, se);
  tct_tri u_tri (ty, d, en);

  always #5 cp = ~cp;

  initial begin
    cp = 0;
    cdn = 0;
    {d, si, se, en, a, s} = 0;
    #12 cdn = 1;
    repeat (8) begin
      @(negedge cp);
      d = $random;
      si = $random;
      se = $random;
      en = ~en;
      a = $random;
      s = s + 1;
    end
    $finish;
  end
endmodule
