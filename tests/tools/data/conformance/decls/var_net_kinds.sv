// Every net kind, var with and without a type, and nets of a packed struct and a signed vector.
module dc_net_kinds;
  typedef struct packed { logic a; logic [2:0] b; } pk_t;
  wire w; tri t; tri0 t0; tri1 t1; wand wa; wor wo; triand ta; trior to;
  trireg tr; supply0 s0; supply1 s1; uwire u;
  wire pk_t ps;
  wire signed [3:0] sv;
  var v1;
  var logic [3:0] v2;
  var int v3 = 1;
  assign ps = '{1'b1, 3'd2};
  assign sv = -4'sd1;
endmodule
