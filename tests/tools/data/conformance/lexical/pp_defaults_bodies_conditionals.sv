// Macro defaults left out or empty, a default naming another formal, conditionals and
// definitions inside bodies and actuals, and keywords of a later edition used as names.
`define PPD_SUM3(a = 1, b = 2, c = 3) a + b + c
`define PPD_PAIR(a, b = a) a + b
`define PPD_PICK `ifdef PPD_WIDE 16 `else 8 `endif
`define PPD_DEFINE_INNER `define PPD_INNER 5
`define PPD_STEP(a) \
  /* first */ `ifdef PPD_WIDE \
    a \
  `else \
    a + 1 \
  `endif
`define PPD_STR(a) `"a`"
`define PPD_QUOTED(a) `"<`\`"a`\`">`"
`define PPD_JOIN(a, b) a``_``b
`PPD_DEFINE_INNER
module ppd_defaults (output logic [7:0] y);
  localparam int a = 40;
  localparam int P0 = `PPD_SUM3(), P1 = `PPD_SUM3(,,), P2 = `PPD_SUM3(4,,6), P3 = `PPD_SUM3(, 7);
  localparam int Q = `PPD_PAIR(1);
  localparam int W0 = `PPD_PICK;
`define PPD_WIDE
  localparam int W1 = `PPD_PICK;
`undef PPD_WIDE
  localparam int S = `PPD_STEP(2), I = `PPD_INNER;
  localparam int C = `PPD_SUM3 (
`ifdef PPD_WIDE
    10
`else
    20
`endif
  );
  localparam string T0 = `PPD_STR(hello), T1 = `PPD_QUOTED(mid);
  wire `PPD_JOIN(n, 1);
  assign y = P0 + P1 + P2 + P3 + Q + W0 + W1 + S + I + C;
endmodule
`undef PPD_NEVER_DEFINED
`begin_keywords "1364-2001"
module ppd_old_names (input logic, output bit);
  assign bit = logic;
endmodule
`end_keywords
