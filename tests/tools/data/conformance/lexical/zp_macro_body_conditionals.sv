// Macros whose bodies hold conditional directives (taken at each use, so a later `define or
// `undef of the tested name changes what the next use gives) and a definition of another macro,
// and bodies naming macros defined only after them (expanded where the body is used).
`define zp_width_of(n) \
`ifdef ZP_WIDE \
  logic [63:0] n; \
`else \
  logic [31:0] n; \
`endif
`define zp_late_user(n) wire [`zp_late_w-1:0] n;
`define zp_def_flag `define ZP_FLAG_SET 1
`define zp_def_value(name, v) \
`define name v

module zp_macro_body_conditionals;
  `zp_width_of(narrow_q)
`define ZP_WIDE
  `zp_width_of(wide_q)
`undef ZP_WIDE
  `zp_width_of(narrow_again_q)
`define zp_late_w 5
  `zp_late_user(late_w)
  `zp_def_flag
`ifdef ZP_FLAG_SET
  wire flag_seen = `ZP_FLAG_SET;
`endif
  `zp_def_value(ZP_DEPTH, 16)
  localparam int zp_depth = `ZP_DEPTH;
  initial $display("%0d %0d %0d %0d", $bits(narrow_q), $bits(wide_q), $bits(narrow_again_q), $bits(late_w));
endmodule
