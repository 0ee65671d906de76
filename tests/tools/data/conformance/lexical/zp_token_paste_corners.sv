// Token pasting of a formal with a number, at the start and at the end of a body, of two
// formals, and of a formal with an escaped name; empty bodies and bodies of only a comment.
`define zp_reg_n(n) logic r``n;
`define zp_prefix(p) p``_tail
`define zp_suffix(s) head_``s
`define zp_join(a, b) a``b
`define zp_bus(n) logic [n``0-1:0] bus_``n;
`define zp_empty
`define zp_empty_args(a)
`define zp_only_comment // nothing here
`define zp_only_block /* nothing */

module zp_token_paste_corners;
  `zp_reg_n(3)
  `zp_reg_n(7)
  wire `zp_prefix(zp);
  wire `zp_suffix(zp);
  wire `zp_join(zp_, joined);
  wire `zp_join(zp, 42);
  `zp_bus(1)
  `zp_empty
  `zp_empty_args(ignored)
  wire zp_after_comment `zp_only_comment
  ;
  wire zp_after_block `zp_only_block ;
  initial $display("%0d %0d %0d", $bits(r3), $bits(bus_1), $bits(zp_tail));
endmodule
