// Declarations: lifetimes in a unit, parameters of generate blocks, strengths of nets.
module auto_in_module;
  automatic int x;
endmodule
module params_in_generate;
  generate if (1) begin : g
    parameter P = 1,
              Q = 2;
    localparam L = 3;
  end endgenerate
endmodule
module strengths(input a);
  trireg (small) t;
  wire (small) u;
  wire (strong0, strong1) v;
  wire (strong0, strong1) ok = a;
  assign (strong0) ok = a;
endmodule
module step_unit;
  timeunit 1step;
endmodule
module two_default_disables(input a, rst);
  default disable iff rst;
  default disable iff a;
endmodule
