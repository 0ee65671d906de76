// The one reporter: counts messages by severity and can stop the run after too many failures.
class v48_log;
  local static v48_log m_inst;
  protected static int unsigned m_made;
  local int unsigned m_counts[sev_e];
  local int unsigned m_max_fails;
  string last_id;

  local function new(int unsigned max_fails);
    m_max_fails = max_fails;
    m_made++;
  endfunction

  static function v48_log get();
    if (m_inst == null) m_inst = new(10);
    return m_inst;
  endfunction

  static function int unsigned instances();
    return m_made;
  endfunction

  function void set_max_fails(int unsigned max_fails);
    this.m_max_fails = max_fails;
  endfunction

  local function void emit(sev_e sev, string id, string msg);
    last_id = id;
    if (m_counts.exists(sev)) m_counts[sev]++;
    else m_counts[sev] = 1;
    $display("%0t [%s] %s: %s", $realtime, sev.name(), id, msg);
    if (sev == SEV_FAIL && m_counts[sev] >= m_max_fails) begin
      $display("too many failures, stopping");
      $finish(1);
    end
  endfunction

  function void note(string id, string msg);
    emit(SEV_NOTE, id, msg);
  endfunction

  function void warn(string id, string msg);
    emit(SEV_WARN, id, msg);
  endfunction

  function void fail(string id, string msg);
    emit(SEV_FAIL, id, msg);
  endfunction

  function int unsigned count(sev_e sev);
    return m_counts.exists(sev) ? m_counts[sev] : 0;
  endfunction

  function bit passed();
    return count(SEV_FAIL) == 0;
  endfunction
endclass
