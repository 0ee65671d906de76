// begin_keywords of older editions (also nested): later keywords name ports, nets and
// variables; the config words are names under 1364-2001-noconfig.
`begin_keywords "1364-1995"
module w5_kw95(generate, localparam, signed);
  input generate, localparam;
  output signed;
  wire genvar, automatic, unsigned, config, design, cell, use, instance, liblist, incdir, endconfig;
  wire pulsestyle_onevent, showcancelled, noshowcancelled, endgenerate;
  reg library, include;
  assign signed = generate & localparam;
endmodule
`end_keywords
`begin_keywords "1364-2001-noconfig"
module w5_kw01nc;
  wire config, design, cell, use, instance, liblist, incdir, endconfig, library, include;
  localparam signed [3:0] P = -1;
  generate genvar g; for (g = 0; g < 1; g = g + 1) begin : b wire w; end endgenerate
endmodule
`end_keywords
`begin_keywords "1800-2005"
module w5_kw05(input logic global, output logic checker);
  logic let, untyped, implies, restrict, until, s_until, nexttime, eventually, accept_on, strong, weak;
  assign checker = global;
endmodule
`begin_keywords "1364-2005"
module w5_kw05v; wire logic, bit, byte, int; endmodule
`end_keywords
module w5_kw05e; logic x; endmodule
`end_keywords
module w5_kw17; logic interconnect_ok; endmodule
