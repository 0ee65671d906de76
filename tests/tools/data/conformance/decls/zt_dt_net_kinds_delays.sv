// Net kinds with delays and strengths: uwire, wand, wor, tri0, tri1, trireg with charge
// strength, supply nets, and continuous assignments with drive strengths and delays.
module zt_dt_net_kinds_delays(input logic a, b, output wire y);
  uwire u;
  wand wa;
  wor wo;
  tri0 t0;
  tri1 t1;
  trireg (small) tr;
  supply0 gnd;
  supply1 vdd;
  wire #(1, 2) dly;
  wire #(1:2:3, 2:3:4, 1) mtm;
  wire [3:0] #3 bus = {a, b, a, b};
  assign u = a & b;
  assign wa = a;
  assign wa = b;
  assign wo = a;
  assign wo = b;
  assign (strong0, weak1) t0 = a;
  assign (pull0, pull1) #(2) t1 = b;
  assign #(1, 1, 2) tr = a ? b : 1'bz;
  assign dly = vdd & ~gnd;
  assign mtm = dly;
  assign y = u ^ wa ^ wo ^ t0 ^ t1 ^ tr ^ mtm ^ bus[0];
endmodule
