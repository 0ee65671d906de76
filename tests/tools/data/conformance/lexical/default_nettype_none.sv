// Every net declared under no implicit net type, then the default restored.
`default_nettype none
module lx_dn_none (input wire a, b, output wire y);
  wire t;
  assign t = a & b;
  assign y = ~t;
endmodule
`default_nettype wire
