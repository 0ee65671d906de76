// The chk44 checks as checkers in a package, for use inside procedures and with inferred clocks
// and resets.
package chk44_checkers_pkg;
  typedef enum int {SEV_FATAL, SEV_ERROR, SEV_WARNING, SEV_INFO} severity_e;

  function automatic void report(severity_e sev, string name, string detail);
    case (sev)
      SEV_FATAL:   $fatal(1, "%s: %s", name, detail);
      SEV_ERROR:   $error("%s: %s", name, detail);
      SEV_WARNING: $warning("%s: %s", name, detail);
      default:     $info("%s: %s", name, detail);
    endcase
  endfunction

  checker chk44c_always(logic test_expr, event clock = $inferred_clock, untyped rst = $inferred_disable,
                        severity_e sev = SEV_ERROR);
    a_always: assert property (@clock disable iff (rst) test_expr)
      else report(sev, "chk44c_always", "test_expr is false");
  endchecker

  checker chk44c_one_hot(test_expr, bit allow_zero = 1'b0, event clock = $inferred_clock,
                         untyped rst = $inferred_disable);
    default clocking @clock; endclocking
    default disable iff rst;
    a_one_hot: assert property (allow_zero ? $onehot0(test_expr) : $onehot(test_expr));
    a_xz: assert property (!$isunknown(test_expr));
  endchecker

  checker chk44c_range(test_expr, int min, int max, event clock = $inferred_clock,
                       untyped rst = $inferred_disable);
    a_range: assert property (@clock disable iff (rst) test_expr inside {[min:max]});
    covergroup cg_edges @clock;
      cp_val: coverpoint test_expr iff (!rst) {
        bins at_min = {min};
        bins at_max = {max};
        bins inside_ = {[min+1:max-1]};
      }
    endgroup
    cg_edges cov = new();
  endchecker

  checker chk44c_handshake(sequence req_start, logic ack, int max_wait = 8, event clock = $inferred_clock,
                           untyped rst = $inferred_disable);
    int unsigned answered = 0;
    always_ff @clock
      if (ack) answered <= answered + 1;
    a_ack: assert property (@clock disable iff (rst) req_start |-> ##[1:max_wait] ack);
    c_answered: cover property (@clock answered > 2);
  endchecker

  checker chk44c_fifo_index(logic push, logic pop, int depth, event clock = $inferred_clock,
                            untyped rst = $inferred_disable);
    int count = 0;
    always_ff @clock
      if (rst) count <= 0;
      else count <= count + int'(push) - int'(pop);
    a_overflow: assert property (@clock disable iff (rst) push && !pop |-> count < depth);
    a_underflow: assert property (@clock disable iff (rst) pop && !push |-> count > 0);
    c_full: cover property (@clock disable iff (rst) count == depth);
  endchecker

  checker chk44c_next(logic start_event, logic test_expr, int num_cks = 1, event clock = $inferred_clock,
                      untyped rst = $inferred_disable);
    a_next: assert property (@clock disable iff (rst) start_event |-> ##num_cks test_expr);
  endchecker

  checker chk44c_change(start_event, test_expr, int num_cks = 2, event clock = $inferred_clock,
                        untyped rst = $inferred_disable);
    a_change: assert property (@clock disable iff (rst) start_event |=> ##[0:num_cks-1] $changed(test_expr));
  endchecker
endpackage
