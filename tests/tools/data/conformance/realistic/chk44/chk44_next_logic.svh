`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  generate
    `CHK_PROPERTY(a_next, @(posedge clk) disable iff (in_reset) start_event |-> ##num_cks test_expr,
                  "test_expr missing num_cks after start_event")
    if (!check_overlapping && num_cks > 1) begin : g_no_overlap
      `CHK_PROPERTY(a_overlap, @(posedge clk) disable iff (in_reset)
                    start_event |=> !start_event [*num_cks-1], "start_event overlaps")
    end
  endgenerate

`ifdef CHK_COVER_ON
  generate
    if (coverage_level & `CHK_COVER_BASIC) begin : g_cover
      c_start: cover property (@(posedge clk) disable iff (in_reset) start_event) chk_cover("start");
    end
  endgenerate
`endif
`elsif CHK_PSL_FREE
  logic [num_cks:0] pending;
  always @(posedge clk)
    if (`CHK_IN_RESET(reset)) pending <= '0;
    else begin
      pending <= {pending[num_cks-1:0], start_event};
      if (pending[num_cks-1] && !test_expr) chk_report("test_expr missing num_cks after start_event");
    end
`endif
