`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  generate
    if (max_cks == 0) begin : g_unbounded
      `CHK_PROPERTY(a_frame, @(posedge clk) disable iff (in_reset)
                    $rose(start_event) |-> ##[min_cks:$] test_expr, "test_expr never came")
    end else begin : g_bounded
      `CHK_PROPERTY(a_frame, @(posedge clk) disable iff (in_reset)
                    $rose(start_event) |-> ##[min_cks:max_cks] test_expr, "test_expr outside the frame")
    end
    if (min_cks > 0) begin : g_not_early
      `CHK_PROPERTY(a_early, @(posedge clk) disable iff (in_reset)
                    $rose(start_event) |-> !test_expr [*min_cks], "test_expr too early")
    end
  endgenerate

`ifdef CHK_COVER_ON
  generate
    if (coverage_level & `CHK_COVER_BASIC) begin : g_cover
      c_start: cover property (@(posedge clk) disable iff (in_reset) $rose(start_event));
    end
  endgenerate
`endif
`endif
