module pk_outer (input logic a, output logic y);
  module pk_inner (input logic i, output logic o);
    assign o = ~i;
  endmodule
  pk_inner u (.i(a), .o(y));
  module pk_inner2;
    logic z;
  endmodule
  pk_inner2 u2 ();
endmodule
