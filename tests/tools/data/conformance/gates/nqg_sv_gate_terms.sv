// Gates in SystemVerilog: terminals of logic variables, struct members and typed nets, delays
// with time literals and real parameters, and an interconnect-free design of plain nets.
module nqg_sv_gates (input logic a, b, output wire y1, y2, y3);
  typedef struct packed { logic l, r; } nqg_pair_t;
  nqg_pair_t pr;
  parameter real DR = 1.5;
  assign pr = '{a, b};
  and #1ns (y1, pr.l, pr.r);
  or #(DR, 2.5) (y2, pr.l, b);
  xor #(1ps:2ps:3ps) (y3, a, pr.r);
endmodule
