// The top of the component tree: runs the phases in order, the run phase under a timeout,
// and ends when every objection is dropped.
class m44_root extends m44_component;
  local static m44_root m_inst;
  local m44_phase m_current_phase;
  local time m_timeout = 10ms;
  local bit m_timeout_overridable = 1;
  protected m44_component m_test_top;
  bit finish_on_completion = 1;
  string test_name_plusarg = "M44_TESTNAME";

  protected function new();
    super.new("__top__", null);
  endfunction

  static function m44_root get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  virtual function string get_type_name();
    return "m44_root";
  endfunction

  function void set_timeout(time timeout, bit overridable = 1);
    if (!m_timeout_overridable) begin
      `m44_info("NOTIMOUTOVR", $sformatf("timeout %0t is not overridable", m_timeout), M44_NONE)
      return;
    end
    m_timeout = timeout;
    m_timeout_overridable = overridable;
  endfunction

  function m44_phase get_current_phase();
    return m_current_phase;
  endfunction

  // Creates the test by name (the argument, else the plusarg) and runs every phase.
  virtual task run_test(string test_name = "");
    m44_phase order [$];
    m44_object_proxy test_type;
    string plus_name;
    if ($value$plusargs({test_name_plusarg, "=%s"}, plus_name)) test_name = plus_name;
    if (test_name != "") begin
      test_type = m44_factory::get().find_by_name(test_name);
      if (test_type == null) begin
        `m44_fatal("INVTST", {"no test named '", test_name, "' is registered"})
        return;
      end
      if (!$cast(m_test_top, test_type.create_component("m44_test_top", this))) begin
        `m44_fatal("INVTST", {"'", test_name, "' is not a component"})
        return;
      end
    end
    if (get_num_children() == 0) begin
      `m44_fatal("NOCOMP", "no components instantiated")
      return;
    end
    m44_schedule::get_order(order);
    foreach (order[i]) begin
      m_current_phase = order[i];
      order[i].set_state(M44_PHASE_EXECUTING);
      if (order[i].get_phase_type() == M44_PHASE_FUNCTION) order[i].traverse(this);
      else m_run_task_phase(order[i]);
      order[i].set_state(M44_PHASE_DONE);
    end
    m44_report_server::get().summarize();
    if (finish_on_completion) $finish;
  endtask

  // The run phase: every component's run task in parallel, ended by the objections falling
  // to zero or by the timeout, whichever comes first.
  local task m_run_task_phase(m44_phase phase);
    process run_proc;
    phase.phase_done = new({phase.get_name(), "_objection"});
    fork
      begin
        run_proc = process::self();
        phase.traverse_task(this);
      end
    join_none
    #0;
    fork
      begin : wait_objections
        phase.phase_done.wait_for_total_zero(this);
      end
      begin : watchdog
        #(m_timeout);
        `m44_fatal("PH_TIMEOUT", $sformatf("run phase timeout of %0t hit", m_timeout))
      end
    join_any
    disable fork;
    if (run_proc != null && run_proc.status() != process::FINISHED) run_proc.kill();
  endtask

  function void print_topology_all();
    print_topology();
  endfunction
endclass

// The global entry points.
task automatic m44_run_test(string test_name = "");
  m44_root top = m44_root::get();
  top.run_test(test_name);
endtask

function automatic m44_component m44_get_top();
  return m44_root::get();
endfunction

// Waits for an event with a timeout; tells whether the event came first.
task automatic m44_wait_with_timeout(m44_event #(m44_object) ev, input time limit, output bit ok);
  ok = 0;
  fork
    begin
      ev.wait_on();
      ok = 1;
    end
    #(limit);
  join_any
  disable fork;
endtask
