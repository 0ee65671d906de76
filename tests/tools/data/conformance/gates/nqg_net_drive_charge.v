// Strengths and delays declared on nets and continuous assignments beside gates: net drive
// strengths with the declaration assignment they need, trireg charge strengths with a decay
// delay, supply nets, and assignments with a strength pair and rise/fall/turn-off delays.
module nqg_nets (input a, b, en, output y);
  wire (strong0, pull1) nqg_w = a & b;
  wand (weak0, weak1) #(1, 2) nqg_wa = a | b;
  trireg (small) nqg_t1;
  trireg (large) #(1, 2, 3) nqg_t2;
  trireg #(0, 0, 50) nqg_t3;
  supply0 gnd;
  supply1 vdd;
  assign (pull0, strong1) #(1, 2, 3) nqg_wa = en ? a : 1'bz;
  assign (highz0, strong1) nqg_t1 = a;
  bufif1 (nqg_t2, a, en);
  nmos (nqg_t3, b, en);
  and (y, nqg_w, nqg_wa, vdd, ~gnd);
endmodule
