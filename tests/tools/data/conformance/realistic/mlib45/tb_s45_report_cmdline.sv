// A reporting and configuration bench on the mlib45 library: catchers demote and suppress
// reports by id glob and severity, the server counts by severity and id, the command line
// sets verbosity and severities, resources are found by scope glob and precedence, and a
// heartbeat watches agents whose objections drain at the end.
`include "mlib45_macros.svh"

package s45_rpt_pkg;
  import mlib45_pkg::*;

  // Demotes every error of an id to a warning on its first N occurrences.
  class s45_budget_catcher extends m45_report_catcher;
    int unsigned budget[string];

    function new(string name = "s45_budget_catcher");
      super.new(name);
    endfunction

    function void allow(string id, int unsigned n);
      budget[id] = n;
    endfunction

    virtual function m45_catch_result_e intercept();
      string id = get_id();
      if (get_severity() != M45_SEV_ERROR || !budget.exists(id) || budget[id] == 0) return M45_THROW;
      budget[id]--;
      set_severity(M45_SEV_WARNING);
      set_message($sformatf("%s [%0d more allowed]", get_message(), budget[id]));
      return M45_THROW;
    endfunction
  endclass

  // Catches every info report whose message holds a word.
  class s45_word_filter extends m45_report_catcher;
    string word;

    function new(string word);
      super.new({"filter_", word});
      this.word = word;
    endfunction

    protected function bit holds(string text);
      for (int i = 0; i + word.len() <= text.len(); i++)
        if (text.substr(i, i + word.len() - 1) == word) return 1;
      return 0;
    endfunction

    virtual function m45_catch_result_e intercept();
      return get_severity() == M45_SEV_INFO && holds(get_message()) ? M45_CAUGHT : M45_THROW;
    endfunction
  endclass

  typedef struct packed {
    bit [15:0] base;
    bit [7:0] lanes;
    bit enable;
  } s45_port_cfg_t;

  typedef m45_resource #(s45_port_cfg_t) s45_port_cfg_rsrc;

  class s45_agent extends m45_component;
    s45_port_cfg_t cfg;
    int unsigned n_items;
    m45_heartbeat hb;
    time gap;

    function new(string name, m45_component parent);
      super.new(name, parent);
    endfunction

    virtual function string get_type_name();
      return "s45_agent";
    endfunction

    virtual function void build_phase();
      s45_port_cfg_rsrc r = s45_port_cfg_rsrc::get_by_name(get_full_name(), "port_cfg", 0);
      if (r != null) cfg = r.read(get_full_name());
      n_items = get_config_int("n_items", 5);
      gap = get_config_int("gap_ns", 20) * 1ns;
    endfunction

    virtual task run_phase(m45_objection phase_done);
      phase_done.raise_objection(this);
      for (int i = 0; i < n_items; i++) begin
        #(gap);
        if (hb != null) hb.beat(this);
        `m45_info("S45_ITEM", $sformatf("%s item %0d at base 'h%h", get_name(), i, cfg.base), M45_V_HIGH)
        if (!cfg.enable) `m45_error("S45_DISABLED", $sformatf("%s sends while disabled", get_name()))
      end
      phase_done.drop_objection(this);
    endtask
  endclass

  class s45_rpt_env extends m45_component;
    s45_agent agents[3];
    m45_heartbeat hb;

    function new(string name, m45_component parent);
      super.new(name, parent);
    endfunction

    virtual function string get_type_name();
      return "s45_rpt_env";
    endfunction

    virtual function void build_phase();
      hb = new("hb");
      hb.set_mode(M45_HB_MODE_ANY);
      foreach (agents[i]) begin
        agents[i] = new($sformatf("agent%0d", i), this);
        agents[i].hb = hb;
        hb.add(agents[i]);
      end
    endfunction

    virtual task run_phase(m45_objection phase_done);
      phase_done.set_drain_time(50ns);
      hb.start(200ns);
    endtask

    virtual function void report_phase();
      hb.stop();
      `m45_info("S45_HB", $sformatf("%0d windows, %0d failures", hb.windows, hb.failures), M45_V_LOW)
    endfunction
  endclass
endpackage

module tb_s45_report_cmdline;
  import mlib45_pkg::*;
  import s45_rpt_pkg::*;

  s45_rpt_env env;
  m45_demoter demoter;
  s45_budget_catcher budget;
  s45_word_filter quiet;

  // Configuration: the wider globs first at low precedence, the narrow ones above them.
  function automatic void configure();
    s45_port_cfg_t all_cfg = '{base: 16'h1000, lanes: 8'hff, enable: 1'b1};
    s45_port_cfg_t two_cfg = '{16'h2000, 8'h0f, 1'b0};
    void'(s45_port_cfg_rsrc::set("env.agent*", "port_cfg", all_cfg, 100));
    void'(s45_port_cfg_rsrc::set("env.agent2", "port_cfg", two_cfg, 200));
    void'(m45_int_rsrc::set("env.*", "n_items", 4));
    void'(m45_int_rsrc::set("env.agent[01]", "gap_ns", 30, 1500));
    void'(m45_string_rsrc::set("*", "test_name", "report_cmdline"));
    begin
      m45_int_rsrc r = m45_int_rsrc::get_by_name("env.agent1", "gap_ns");
      if (r == null || r.read() != 30) $error("glob [01] did not match agent1");
      if (m45_int_rsrc::get_by_name("env.agent2", "gap_ns", 0) != null) $error("glob [01] matched agent2");
      if (!m45_glob::match("env.*.mon?", "env.a.b.mon1")) $error("star over dots");
      if (m45_glob::match("env.[!a]*", "env.agent0")) $error("negated set matched");
      if (m45_glob::to_regex("a.b*") != "^a\\.b.*$") $error("glob to regex: %s", m45_glob::to_regex("a.b*"));
    end
  endfunction

  function automatic void string_methods();
    string s = "Hello_M45";
    string parts[$];
    string n;
    if (s.len() != 9 || s.getc(0) != "H") $error("len/getc");
    if (s.substr(6, 8) != "M45") $error("substr");
    if (s.tolower() != "hello_m45" || s.toupper().compare("HELLO_M45") != 0) $error("case");
    if (m45_cmdline_processor::to_number("0x1f") != 31 || m45_cmdline_processor::to_number("'b101") != 5)
      $error("numbers");
    n.itoa(-42);
    if (n.atoi() != -42) $error("itoa/atoi");
    n.hextoa(255);
    if (n != "ff") $error("hextoa %s", n);
    s.putc(0, "J");
    m45_cmdline_processor::split("a,,b", ",", parts);
    if (parts.size() != 3 || parts[1] != "") $error("split %p", parts);
    if (m45_cmdline_processor::to_verbosity("high") != M45_V_HIGH) $error("verbosity by name");
    if (m45_cmdline_processor::to_verbosity("300") != M45_V_HIGH) $error("verbosity by number");
  endfunction

  initial begin
    m45_report_server server = m45_report_server::get();
    demoter = new("demoter");
    demoter.demote("S45_DISABLED", M45_SEV_WARNING);
    demoter.suppress("S45_NOISE*");
    budget = new();
    budget.allow("S45_LATE", 2);
    quiet = new("item 3");
    m45_report_catcher::add(demoter);
    m45_report_catcher::add(budget);
    m45_report_catcher::add(quiet, 1);
    server.set_id_verbosity("S45_ITEM", M45_V_FULL);
    server.set_severity_action(M45_SEV_WARNING, M45_DISPLAY | M45_COUNT | M45_LOG);
    configure();
    string_methods();
    `m45_warning("S45_NOISE_1", "this is caught")
    `m45_error("S45_LATE", "late once")
    `m45_error("S45_LATE", "late twice")
    `m45_info("S45_START", "starting", M45_V_LOW)
    if (server.get_severity_count(M45_SEV_WARNING) != 2) $error("warnings counted: %0d", server.get_severity_count(M45_SEV_WARNING));
    if (server.get_id_count("S45_NOISE_1") != 0) $error("a caught report was counted");
    env = new("env", m45_root::get());
    m45_root::get().timeout = 20us;
    m45_root::get().finish_on_completion = 0;
    m45_run_test(env);
    begin
      m45_objection extra[$];
      m45_objection late = new("late_objection");
      time took;
      extra.push_back(m45_root::get().run_objection);
      extra.push_back(late);
      extra[1].raise_objection(null, "late");
      fork
        #30 extra[1].drop_objection(null, "late");
      join_none
      m45_objection::wait_all_drained(extra, took);
      `m45_info("S45_DRAIN", $sformatf("all drained after %0t", took), M45_V_LOW)
    end
    m45_resource_pool::get().dump();
    foreach (server.m_id_count[id]) $display("%s: %0d", id, server.m_id_count[id]);
    $finish;
  end
endmodule
