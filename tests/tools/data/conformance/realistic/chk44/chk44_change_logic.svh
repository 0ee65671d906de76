`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  property p_change;
    logic [width-1:0] prev;
    @(posedge clk) disable iff (in_reset)
      (start_event, prev = test_expr) |-> ##[1:num_cks] (test_expr != prev);
  endproperty

  generate
    `CHK_PROPERTY(a_change, p_change, "test_expr did not change")
  endgenerate

`ifdef CHK_COVER_ON
  generate
    if (coverage_level & `CHK_COVER_BASIC) begin : g_cover
      c_changed: cover property (@(posedge clk) disable iff (in_reset) start_event ##1 $changed(test_expr));
    end
  endgenerate
`endif
`endif
