// Report catchers: callbacks run before a report takes its actions. A catcher may change its
// severity, id, message, verbosity or action, or catch it so that it takes none.

virtual class m45_report_catcher;
  protected static m45_report_catcher m_catchers[$];
  protected static int unsigned m_demoted, m_caught;

  protected string m_name;
  protected bit m_enabled = 1;
  // The report being processed: a catcher reads and changes these.
  protected m45_severity_e m_sev, m_orig_sev;
  protected string m_id;
  protected string m_msg;
  protected int m_verbosity;
  protected m45_action_t m_action;

  function new(string name = "m45_report_catcher");
    m_name = name;
  endfunction

  pure virtual function m45_catch_result_e intercept();

  static function void add(m45_report_catcher c, bit first = 0);
    foreach (m_catchers[i]) if (m_catchers[i] == c) return;
    if (first) m_catchers.push_front(c);
    else m_catchers.push_back(c);
  endfunction

  static function void remove(m45_report_catcher c);
    int found[$] = m_catchers.find_first_index(x) with (x == c);
    if (found.size() != 0) m_catchers.delete(found[0]);
  endfunction

  function void set_enabled(bit on);
    m_enabled = on;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  protected function m45_severity_e get_severity();
    return m_sev;
  endfunction
  protected function string get_id();
    return m_id;
  endfunction
  protected function string get_message();
    return m_msg;
  endfunction
  protected function void set_severity(m45_severity_e sev);
    m_sev = sev;
  endfunction
  protected function void set_message(string msg);
    m_msg = msg;
  endfunction
  protected function void set_action(m45_action_t action);
    m_action = action;
  endfunction

  // Runs every enabled catcher in order until one catches the report.
  static function m45_catch_result_e process_all(ref m45_severity_e sev, ref string id, ref string msg,
                                                 ref int verbosity, ref m45_action_t action);
    foreach (m_catchers[i]) begin
      m45_report_catcher c = m_catchers[i];
      m45_catch_result_e result;
      if (!c.m_enabled) continue;
      c.m_sev = sev;
      c.m_orig_sev = sev;
      c.m_id = id;
      c.m_msg = msg;
      c.m_verbosity = verbosity;
      c.m_action = action;
      result = c.intercept();
      if (c.m_sev < c.m_orig_sev) m_demoted++;
      sev = c.m_sev;
      id = c.m_id;
      msg = c.m_msg;
      verbosity = c.m_verbosity;
      action = c.m_action;
      if (result == M45_CAUGHT) begin
        m_caught++;
        return M45_CAUGHT;
      end
    end
    return M45_THROW;
  endfunction

  static function void summarize();
    $display("catchers: %0d, demoted %0d, caught %0d", m_catchers.size(), m_demoted, m_caught);
  endfunction
endclass

// A catcher configured by tables: demotes the ids listed to a lower severity and catches those
// whose id matches one of the suppression globs.
class m45_demoter extends m45_report_catcher;
  m45_severity_e m_demote_to[string];
  string m_suppress[$];
  int unsigned m_hits[string];

  function new(string name = "m45_demoter");
    super.new(name);
  endfunction

  function void demote(string id, m45_severity_e to = M45_SEV_INFO);
    m_demote_to[id] = to;
  endfunction

  function void suppress(string glob);
    m_suppress.push_back(glob);
  endfunction

  virtual function m45_catch_result_e intercept();
    string id = get_id();
    foreach (m_suppress[i])
      if (m45_glob::match(m_suppress[i], id)) begin
        m_hits[id] = m_hits.exists(id) ? m_hits[id] + 1 : 1;
        return M45_CAUGHT;
      end
    if (m_demote_to.exists(id) && get_severity() > m_demote_to[id]) begin
      set_severity(m_demote_to[id]);
      set_message({"(demoted) ", get_message()});
      if (m_demote_to[id] == M45_SEV_INFO) set_action(M45_DISPLAY);
    end
    return M45_THROW;
  endfunction
endclass
