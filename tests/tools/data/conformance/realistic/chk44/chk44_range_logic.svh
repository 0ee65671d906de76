  initial begin : check_params
    if (min > max) chk_report($sformatf("min %0d is above max %0d", min, max));
  end

`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  property p_in_range(lo, hi);
    @(posedge clk) disable iff (in_reset) (test_expr >= lo) && (test_expr <= hi);
  endproperty

  generate
    `CHK_PROPERTY(a_range, p_in_range(min, max), "test_expr is out of range")
  endgenerate

`ifndef CHK_XCHECK_OFF
  generate
    if (property_type != `CHK_IGNORE) begin : g_xcheck
      a_xz: assert property (@(posedge clk) disable iff (in_reset) !$isunknown(test_expr))
        else chk_report("test_expr is X or Z");
    end
  endgenerate
`endif

`ifdef CHK_COVER_ON
  generate
    if (coverage_level & `CHK_COVER_CORNER) begin : g_cover
      c_at_min: cover property (@(posedge clk) disable iff (in_reset) test_expr == min) chk_cover("at min");
      c_at_max: cover property (@(posedge clk) disable iff (in_reset) test_expr == max) chk_cover("at max");
    end
  endgenerate
`endif
`elsif CHK_PSL_FREE
  always @(posedge clk)
    if (!`CHK_IN_RESET(reset) && (test_expr < min || test_expr > max)) chk_report("test_expr is out of range");
`endif
