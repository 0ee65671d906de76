`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  property p_always;
    @(posedge clk) disable iff (in_reset) test_expr;
  endproperty

  generate
    case (property_type)
      `CHK_ASSERT: begin : g_assert
        a_always: assert property (p_always) else chk_report("test_expr is false");
      end
      `CHK_ASSUME: begin : g_assume
        m_always: assume property (p_always);
      end
      default: begin : g_ignore
      end
    endcase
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
    if (coverage_level & `CHK_COVER_SANITY) begin : g_cover
      int unsigned seen_true = 0;
      c_true: cover property (@(posedge clk) disable iff (in_reset) test_expr) seen_true++;
    end
  endgenerate
`endif
`elsif CHK_PSL_FREE
  always @(posedge clk)
    if (!`CHK_IN_RESET(reset) && test_expr !== 1'b1) chk_report("test_expr is false");
`endif
