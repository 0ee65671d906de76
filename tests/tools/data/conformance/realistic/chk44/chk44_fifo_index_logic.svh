  localparam int CW = $clog2(depth + 1) + 1;

  initial begin
    if (depth <= 0) chk_report("depth must be positive");
  end

  wire in_reset = `CHK_IN_RESET(reset);
  logic [CW-1:0] index;
  wire [CW-1:0] next_index = index + CW'(push) - CW'(pop);

  always_ff @(posedge clk)
    if (in_reset) index <= '0;
    else index <= next_index;

`ifdef CHK_SVA
  generate
    `CHK_PROPERTY(a_overflow, @(posedge clk) disable iff (in_reset) push != 0 |-> index + push <= depth,
                  "push into a full FIFO")
    `CHK_PROPERTY(a_underflow, @(posedge clk) disable iff (in_reset) pop != 0 |-> index >= pop,
                  "pop from an empty FIFO")
    if (!simultaneous_push_pop) begin : g_no_both
      `CHK_PROPERTY(a_both, @(posedge clk) disable iff (in_reset) not (push != 0 && pop != 0),
                    "push and pop in one cycle")
    end
  endgenerate

`ifndef CHK_XCHECK_OFF
  generate
    if (property_type != `CHK_IGNORE) begin : g_xcheck
      a_xz: assert property (@(posedge clk) disable iff (in_reset) !$isunknown({push, pop}))
        else chk_report("push or pop is X or Z");
    end
  endgenerate
`endif

`ifdef CHK_COVER_ON
  generate
    if (coverage_level & `CHK_COVER_CORNER) begin : g_cover
      c_full: cover property (@(posedge clk) disable iff (in_reset) index == depth) chk_cover("full");
      c_empty_after_full: cover property (@(posedge clk) disable iff (in_reset)
                                          index == depth ##[1:$] index == 0);
    end
  endgenerate
`endif
`elsif CHK_PSL_FREE
  always @(posedge clk)
    if (!in_reset && next_index > depth) chk_report("FIFO index out of range");
`endif
