// The library's global functions and the root that runs the phases of a test.

function automatic void m45_report_summarize();
  m45_report_server::get().summarize();
  m45_report_catcher::summarize();
endfunction

function automatic void m45_set_verbosity(int verbosity);
  m45_report_server::get().set_max_verbosity(verbosity);
endfunction

class m45_root extends m45_component;
  local static m45_root m_inst;
  m45_objection run_objection;
  m45_heartbeat hb;
  time timeout = 1ms;
  bit finish_on_completion = 1;

  protected function new();
    super.new("", null);
    run_objection = new("run_objection");
  endfunction

  static function m45_root get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  virtual function string get_type_name();
    return "m45_root";
  endfunction

  // Builds and connects the tree, runs it until the objections drain or the timeout ends it.
  task run_test(m45_component top);
    time t;
    m45_cmdline_processor clp = m45_cmdline_processor::get_inst();
    t = clp.apply(m45_report_server::get());
    if (t != 0) timeout = t;
    `m45_info("M45_RUN", $sformatf("running %s (%s), timeout %0t", top.get_name(), clp.image(), timeout), M45_V_LOW)
    m_do_build();
    m_do_connect();
    fork
      begin : run_and_drain
        fork
          m_do_run(run_objection);
        join_none
        #0;
        run_objection.wait_for_drain();
      end
      begin : watchdog
        #(timeout);
        `m45_fatal("M45_TIMEOUT", $sformatf("test did not end by %0t; still objecting: %s", timeout,
                                            run_objection.image()))
      end
    join_any
    disable fork;
    if (hb != null) hb.stop();
    m_do_report();
    m45_report_summarize();
    if (finish_on_completion) $finish;
  endtask
endclass

// The global run call of a test's top module.
task automatic m45_run_test(m45_component top);
  m45_root::get().run_test(top);
endtask
