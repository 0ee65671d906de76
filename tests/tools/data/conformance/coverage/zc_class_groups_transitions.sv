// Covergroups embedded in classes: constructor arguments, sampling with arguments,
// expressions with guards, ranges, arrays and defaults, transitions, ignored and illegal bins,
// wildcards, crosses with binsof selections, options and the coverage queries.
package zc_cov_pkg;
  typedef enum {ST_IDLE, ST_RUN, ST_WAIT, ST_DONE} state_e;

  class zc_fsm_watch;
    state_e last;
    int unsigned n;

    covergroup cg_state (int unsigned goal, string tag) with function sample(state_e s, bit [7:0] code, bit valid);
      option.per_instance = 1;
      option.goal = goal;
      option.comment = tag;
      option.auto_bin_max = 16;
      type_option.weight = 2;
      cp_state: coverpoint s {
        bins states[] = {ST_IDLE, ST_RUN, ST_WAIT};
        bins done = {ST_DONE};
        bins start = (ST_IDLE => ST_RUN);
        bins stall = (ST_RUN => ST_WAIT [*2:3] => ST_RUN);
        bins finish = (ST_RUN [->1] => ST_DONE);
        illegal_bins backwards = (ST_DONE => ST_WAIT);
      }
      cp_code: coverpoint code iff (valid) {
        bins low = {[0:15]};
        bins mids[4] = {[16:127]};
        bins high = {[128:254]};
        ignore_bins all_ones = {255};
        wildcard bins odd = {8'b???????1};
      }
      cp_parity: coverpoint ^code {
        bins even = {0};
        bins odd = {1};
      }
      cp_sum: coverpoint code + n iff (n > 0) {
        bins below_100 = {[0:99]};
        bins others = default;
      }
      x_state_code: cross cp_state, cp_code {
        bins run_low = binsof(cp_state.states) intersect {ST_RUN} && binsof(cp_code.low);
        ignore_bins done_any = binsof(cp_state.done);
        bins wait_mid = binsof(cp_state) intersect {ST_WAIT} && binsof(cp_code.mids) intersect {[16:63]};
      }
    endgroup

    function new(int unsigned goal = 90, string tag = "fsm");
      cg_state = new(goal, tag);
    endfunction

    function void see(state_e s, bit [7:0] code);
      cg_state.sample(s, code, s != ST_IDLE);
      last = s;
      n++;
    endfunction

    function real progress();
      return (cg_state.get_inst_coverage() + cg_state.get_coverage()) / 2.0;
    endfunction
  endclass
endpackage

module zc_cov_bench;
  import zc_cov_pkg::*;

  initial begin
    zc_fsm_watch w = new(80, "first");
    zc_fsm_watch v = new();
    state_e order[] = '{ST_IDLE, ST_RUN, ST_WAIT, ST_WAIT, ST_RUN, ST_DONE};
    foreach (order[i]) begin
      w.see(order[i], 8'(i * 37));
      v.see(order[i], 8'(i));
    end
    $display("%0.2f %0.2f", w.progress(), v.cg_state.get_inst_coverage());
  end
endmodule
