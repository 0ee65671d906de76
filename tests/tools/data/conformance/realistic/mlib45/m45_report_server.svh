// The report server: it filters by verbosity, counts reports by severity and by id, keeps an
// action per severity and per id, and prints the summary at the end of the run.

typedef class m45_report_catcher;

class m45_report_server;
  local static m45_report_server m_inst;

  int unsigned m_sev_count[m45_severity_e];
  int unsigned m_id_count[string];
  m45_action_t m_sev_action[m45_severity_e];
  m45_action_t m_id_action[string];
  int m_id_verbosity[string];
  int m_max_verbosity = M45_V_MEDIUM;
  int unsigned m_max_quit_count = 10;
  int unsigned m_quit_count;
  string m_log_lines[$];
  bit m_show_time = 1;

  protected function new();
    m_sev_action[M45_SEV_INFO] = M45_DISPLAY;
    m_sev_action[M45_SEV_WARNING] = M45_DISPLAY | M45_COUNT;
    m_sev_action[M45_SEV_ERROR] = M45_DISPLAY | M45_COUNT;
    m_sev_action[M45_SEV_FATAL] = M45_DISPLAY | M45_EXIT;
    foreach (m_sev_action[sev]) m_sev_count[sev] = 0;
  endfunction

  static function m45_report_server get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void set_max_verbosity(int verbosity);
    m_max_verbosity = verbosity;
  endfunction

  function void set_id_verbosity(string id, int verbosity);
    m_id_verbosity[id] = verbosity;
  endfunction

  function void set_severity_action(m45_severity_e sev, m45_action_t action);
    m_sev_action[sev] = action;
  endfunction

  function void set_id_action(string id, m45_action_t action);
    m_id_action[id] = action;
  endfunction

  // Whether a report of this verbosity gets past the filter of its id.
  function bit enabled(m45_severity_e sev, string id, int verbosity);
    int limit = m_id_verbosity.exists(id) ? m_id_verbosity[id] : m_max_verbosity;
    if (sev != M45_SEV_INFO) return 1;
    return verbosity <= limit;
  endfunction

  function m45_action_t action_of(m45_severity_e sev, string id);
    if (m_id_action.exists(id)) return m_id_action[id];
    return m_sev_action[sev];
  endfunction

  function string compose(m45_severity_e sev, string id, string msg, string file, int line);
    string where = file == "" ? "" : $sformatf(" %s(%0d)", file, line);
    if (m_show_time) return $sformatf("%s%s @ %0t: [%s] %s", sev.name(), where, $time, id, msg);
    return $sformatf("%s%s: [%s] %s", sev.name(), where, id, msg);
  endfunction

  // Runs the catchers, then takes the actions of the (perhaps changed) report.
  function void report(m45_severity_e sev, string id, string msg, int verbosity, string file, int line);
    m45_action_t action = action_of(sev, id);
    if (m45_report_catcher::process_all(sev, id, msg, verbosity, action) == M45_CAUGHT) return;
    if (action & M45_COUNT) begin
      m_sev_count[sev]++;
      if (m_id_count.exists(id)) m_id_count[id]++;
      else m_id_count[id] = 1;
    end
    if (action & M45_DISPLAY) $display("%s", compose(sev, id, msg, file, line));
    if (action & M45_LOG) m_log_lines.push_back(compose(sev, id, msg, file, line));
    if (sev inside {M45_SEV_ERROR, M45_SEV_FATAL} && (action & M45_COUNT)) begin
      m_quit_count++;
      if (m_max_quit_count != 0 && m_quit_count >= m_max_quit_count) action |= M45_EXIT;
    end
    if (action & M45_EXIT) begin
      summarize();
      $finish(1);
    end
    if (action & M45_STOP) $stop;
  endfunction

  function int unsigned get_severity_count(m45_severity_e sev);
    return m_sev_count.exists(sev) ? m_sev_count[sev] : 0;
  endfunction

  function int unsigned get_id_count(string id);
    return m_id_count.exists(id) ? m_id_count[id] : 0;
  endfunction

  // The summary: counts by severity in enum order, then by id in string order.
  function void summarize();
    m45_severity_e sev;
    string id;
    $display("--- mlib45 report summary ---");
    if (m_sev_count.first(sev))
      do $display("%-8s : %0d", sev.name(), m_sev_count[sev]);
      while (m_sev_count.next(sev));
    if (m_id_count.num() == 0) return;
    $display("--- by id ---");
    if (m_id_count.first(id))
      do $display("[%s] %0d", id, m_id_count[id]);
      while (m_id_count.next(id));
  endfunction
endclass
