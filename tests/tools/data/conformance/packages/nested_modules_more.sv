module pn_outer (input logic a, output logic y);
  logic t;
  module pn_inner (input logic i, output logic o);
    assign o = ~i;
  endmodule
  module pn_inner2;
    logic shared;
  endmodule
  pn_inner u (.i(a), .o(t));
  pn_inner2 u2 ();
  assign y = t;
endmodule
