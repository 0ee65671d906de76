// The SystemVerilog versions of `begin_keywords, each making the next version's keywords names.
`begin_keywords "1800-2005"
module lx_bkv_05;
  logic checker, global, untyped, let, restrict;
  assign checker = global;
endmodule
`end_keywords
`begin_keywords "1800-2009"
module lx_bkv_09;
  logic implements, interconnect, nettype, soft;
  assign soft = nettype;
endmodule
`end_keywords
`begin_keywords "1800-2012"
module lx_bkv_12;
  interconnect ic;
  logic s;
  soft_holder h ();
endmodule
module soft_holder; endmodule
`end_keywords
`begin_keywords "1800-2017"
module lx_bkv_17;
  nettype logic lnet;
  lnet n;
endmodule
`end_keywords
