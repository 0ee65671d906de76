// Reporting and field-registration macros as verification libraries write them: string
// defaults holding brackets, commas and quotes, actuals with strings, concatenations and
// assignment patterns, escaped quotes in stringified text, macros defined under conditions,
// macros that open and close blocks, blank-separated calls, and nested calls over lines.
`define MR_SEV_INFO 0
`define MR_SEV_ERR 2
`define MR_REPORT(sev, id, msg = "(no text)", fmt = "[%0s] %0s: %0s") \
  begin \
    if ((sev) >= mr_verbosity) $display(fmt, id, `"sev`", msg); \
  end
`define MR_INFO(id, msg) `MR_REPORT(`MR_SEV_INFO, id, msg)
`define MR_ERR(id, msg = ")") `MR_REPORT(`MR_SEV_ERR, id, msg, "<%0s> %0s (%0s)")
`define MR_QUOTE(x) `"x`"
`define MR_ESC_QUOTE(x) `"say `\`"x`\`"`"
`define MR_FIELD(T, name, dflt = '0) \
  T name = dflt; \
  function automatic string show_``name(); \
    return $sformatf(`"name=%p`", name); \
  endfunction
`define MR_BEGIN_GROUP(label) begin : label
`define MR_END_GROUP(label) end : label
`define MR_SUM3(a, b = {2'b01, 2'b10}, c = "c,(d)") {a, b}
`ifdef MR_NO_COLOR
  `define MR_COLOR(c, s) s
`elsif MR_ANSI
  `define MR_COLOR(c, s) {"\033[", c, "m", s, "\033[0m"}
`else
  `define MR_COLOR(c, s) {"<", c, ">", s}
`endif
`define MR_REPEAT4(body) body body body body

module mr_reporter #(parameter string NAME = "unit") (input logic clk, input logic [7:0] level);
  int mr_verbosity = 1;
  int hits;
  typedef struct packed {
    logic [3:0] a;
    logic [3:0] b;
  } pair_t;

  `MR_FIELD(int, count, 5)
  `MR_FIELD(pair_t, pair)
  `MR_FIELD(string, tag, "t(1,2)")
  `MR_FIELD(logic [7:0], mask, {4'hf, 4'h0})

  always @(posedge clk) begin
    `MR_INFO(NAME, "tick")
    `MR_ERR(NAME)
    `MR_ERR(NAME, "bad (level)")
    `MR_REPORT(level, {NAME, ".sub"}, $sformatf("level %0d, pair %p", level, pair))
    `MR_REPORT (1, "spaced", , "%0s/%0s/%0s")
    hits++;
  end

  initial begin
    `MR_BEGIN_GROUP(g_show)
      $display(show_count(), show_pair(), show_tag(), show_mask());
      $display(`MR_QUOTE(a (b) c));
      $display(`MR_ESC_QUOTE(hello));
      $display(`MR_COLOR("31", "red"));
    `MR_END_GROUP(g_show)
    `MR_REPEAT4(hits++;)
    mask = `MR_SUM3(4'h3);
    mask = `MR_SUM3(4'h1, 4'h2);
    `MR_REPORT(`MR_SEV_ERR,
               `MR_QUOTE(multi),
               $sformatf("%0d,%0d", hits,
                         count))
  end
endmodule

module mr_top (input logic clk);
  logic [7:0] level = 8'd2;
  mr_reporter #(.NAME("top.r0")) r0 (.clk, .level);
  mr_reporter #("top.r1") r1 (clk, level);
endmodule
