// Switches and shared macros of the chk44 checker library. A user selects the assertion
// language with CHK_SVA (the default) or CHK_PSL_FREE (checks as plain always blocks), turns the
// assertions, the coverage and the X checks on or off, and picks the reset polarity.
`ifndef CHK44_DEFINES_SVH
`define CHK44_DEFINES_SVH

`ifndef CHK_PSL_FREE
  `ifndef CHK_SVA
    `define CHK_SVA
  `endif
`endif

`ifdef CHK_SVA
  `ifndef CHK_ASSERT_OFF
    `define CHK_ASSERT_ON
  `endif
  `ifndef CHK_COVER_OFF
    `define CHK_COVER_ON
  `endif
`elsif CHK_PSL_FREE
  `define CHK_ASSERT_ON
`else
  `define CHK_NO_CHECKS
`endif

// Severity levels.
`define CHK_FATAL   0
`define CHK_ERROR   1
`define CHK_WARNING 2
`define CHK_INFO    3

// Property types: what a checker does with its property.
`define CHK_ASSERT  0
`define CHK_ASSUME  1
`define CHK_IGNORE  2

// Coverage levels, as a bit mask.
`define CHK_COVER_NONE    0
`define CHK_COVER_SANITY  1
`define CHK_COVER_BASIC   2
`define CHK_COVER_CORNER  4
`define CHK_COVER_ALL     7

// Reset polarity: the level at which the reset port holds a checker in reset.
`ifdef CHK_RESET_ACTIVE_HIGH
  `define CHK_RESET_LEVEL 1'b1
`else
  `define CHK_RESET_LEVEL 1'b0
`endif
`define CHK_IN_RESET(r) ((r) === `CHK_RESET_LEVEL)

// The parameters every checker has, first in its parameter port list.
`define CHK_STD_PARAMS \
  parameter int    severity_level = `CHK_ERROR, \
  parameter int    property_type  = `CHK_ASSERT, \
  parameter string msg            = "VIOLATION", \
  parameter int    coverage_level = `CHK_COVER_BASIC

// The ports every checker has, first in its port list.
`define CHK_STD_PORTS input logic clk, input logic reset

// A concurrent check of a property under the checker's property type, with an action on failure.
`define CHK_PROPERTY(label, prop, fail_text) \
  if (property_type == `CHK_ASSERT) begin : g_``label``_assert \
    label: assert property (prop) else chk_report(fail_text); \
  end else if (property_type == `CHK_ASSUME) begin : g_``label``_assume \
    label: assume property (prop) else chk_report(fail_text); \
  end

`endif
