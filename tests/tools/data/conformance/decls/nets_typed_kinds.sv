// Nets of data types: signed logic, integer, user struct and anonymous packed struct nets,
// uwire with an initialiser, wand and trireg of logic, and net arrays driven by element.
module de_nets_of_types (input logic [3:0] a);
  typedef struct packed { logic [1:0] hi; logic [1:0] lo; } st_t;
  wire logic signed [3:0] w1 = a;
  wire integer wi;
  tri logic [1:0] tl;
  wire st_t ws = a;
  wire struct packed { logic p; logic [2:0] q; } wa = a;
  uwire [3:0] u = a;
  wand logic wl;
  trireg logic [1:0] tr;
  wire [3:0] warr [2];
  assign wi = a;
  assign tl = ws.hi;
  assign wl = wa.p;
  assign warr[0] = u;
  assign warr[1] = w1;
endmodule
