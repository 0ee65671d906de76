`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);
  wire is_legal = allow_zero ? $onehot0(test_expr) : $onehot(test_expr);

  generate
    `CHK_PROPERTY(a_one_hot, @(posedge clk) disable iff (in_reset) is_legal, "test_expr is not one-hot")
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
  // Which bits have been the hot one, and whether every bit has been.
  logic [width-1:0] hot_seen;
  always_ff @(posedge clk)
    if (in_reset) hot_seen <= '0;
    else hot_seen <= hot_seen | test_expr;

  generate
    if (coverage_level & `CHK_COVER_BASIC) begin : g_cover_basic
      c_changed: cover property (@(posedge clk) disable iff (in_reset) !$stable(test_expr))
        chk_cover("hot bit moved");
    end
    if (coverage_level & `CHK_COVER_CORNER) begin : g_cover_corner
      c_all_hot: cover property (@(posedge clk) disable iff (in_reset) &hot_seen)
        chk_cover("every bit was hot");
      for (genvar i = 0; i < width; i++) begin : g_bit
        c_bit: cover property (@(posedge clk) disable iff (in_reset) test_expr[i]);
      end
    end
  endgenerate
`endif
`elsif CHK_PSL_FREE
  always @(posedge clk)
    if (!`CHK_IN_RESET(reset) && !(allow_zero ? $onehot0(test_expr) : $onehot(test_expr)))
      chk_report("test_expr is not one-hot");
`endif
