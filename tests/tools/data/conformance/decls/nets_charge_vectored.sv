// Nets of every kind with vectored and scalared, charge strengths and a decay delay on
// trireg, 'interconnect' nets and ports, nets of user nettypes from a package with a
// resolution function, and nets of explicit data types.
package ncv_pkg;
  typedef struct { real v; real r; } volt_t;
  function automatic volt_t resolve_volt(input volt_t drivers []);
    resolve_volt = '{0.0, 0.0};
    foreach (drivers[i]) resolve_volt.v += drivers[i].v;
  endfunction
endpackage
module ncv_pass (interconnect [3:0] p, output wire [3:0] q);
  assign q = 4'b0;
endmodule
module ncv_top;
  import ncv_pkg::*;
  nettype volt_t volt_net with resolve_volt;
  nettype volt_net volt_alias;
  volt_net vn;
  volt_alias va;
  trireg (large) #(1, 2, 50) tl;
  trireg (small) vectored [7:0] ts;
  trireg (medium) scalared [1:0] tm;
  tri0 vectored [3:0] t0;
  tri1 scalared [3:0] t1;
  wand [1:0] wa;
  wor [1:0] wo;
  triand ta;
  trior tor;
  uwire logic [2:0] uw = 3'b1;
  supply0 gnd;
  supply1 vdd;
  wire logic signed [3:0] ws;
  interconnect [3:0] link;
  wire [3:0] q;
  ncv_pass u (.p(link), .q(q));
  assign vn = '{1.0, 0.0};
  assign wa = 2'b01, wo = 2'b10, ta = vdd, tor = gnd, ws = -4'sd2;
endmodule
