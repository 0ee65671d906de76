`ifdef CHK_SVA
  wire in_reset = `CHK_IN_RESET(reset);

  sequence s_req_start;
    $rose(req) || (req && $past(ack));
  endsequence

  property p_ack_window;
    @(posedge clk) disable iff (in_reset) s_req_start |-> ##[min_ack_cycle:max_ack_cycle] ack;
  endproperty

  property p_req_held;
    @(posedge clk) disable iff (in_reset) req && !ack |=> req;
  endproperty

  property p_ack_needs_req;
    @(posedge clk) disable iff (in_reset) ack |-> req || $past(req);
  endproperty

  generate
    `CHK_PROPERTY(a_ack_window, p_ack_window, "ack outside its window")
    if (!req_drop) begin : g_held
      `CHK_PROPERTY(a_req_held, p_req_held, "req dropped before ack")
    end
    `CHK_PROPERTY(a_ack_needs_req, p_ack_needs_req, "ack without req")
  endgenerate

`ifndef CHK_XCHECK_OFF
  generate
    if (property_type != `CHK_IGNORE) begin : g_xcheck
      a_xz_req: assert property (@(posedge clk) disable iff (in_reset) !$isunknown(req))
        else chk_report("req is X or Z");
      a_xz_ack: assert property (@(posedge clk) disable iff (in_reset) !$isunknown(ack))
        else chk_report("ack is X or Z");
    end
  endgenerate
`endif

`ifdef CHK_COVER_ON
  int unsigned shortest = max_ack_cycle, longest = 0;
  int unsigned waited;
  always_ff @(posedge clk)
    if (in_reset) waited <= 0;
    else if (req && !ack) waited <= waited + 1;
    else if (ack) begin
      if (waited < shortest) shortest <= waited;
      if (waited > longest) longest <= waited;
      waited <= 0;
    end

  generate
    if (coverage_level & `CHK_COVER_BASIC) begin : g_cover
      c_req: cover property (@(posedge clk) disable iff (in_reset) s_req_start) chk_cover("req");
      c_back_to_back: cover property (@(posedge clk) disable iff (in_reset) ack ##1 req && ack);
    end
  endgenerate
`endif
`endif
