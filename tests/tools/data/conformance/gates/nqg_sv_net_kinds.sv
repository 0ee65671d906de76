// Gate outputs on SystemVerilog net kinds: a single-driver uwire port and a net of a user
// net type, read by another gate.
module nqg_net_kinds (input logic a, b, output uwire y1, output wire y2);
  nettype logic nqg_nt;
  nqg_nt nqg_n;
  and (y1, a, b);
  or (nqg_n, a, b);
  not (y2, nqg_n);
endmodule
