// The report server: counts per severity, a quit limit on errors, and ids that can be silenced.
`ifndef M47_REPORT_SVH
`define M47_REPORT_SVH

class m47_report_server;
  local static m47_report_server m_inst;
  local int unsigned m_count[m47_severity_e];
  local bit m_quiet[string];
  int unsigned max_errors = 10;

  static function m47_report_server get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function bit enabled(m47_severity_e sev, string id);
    return sev >= M47_ERROR || !m_quiet.exists(id);
  endfunction

  function void silence(string id);
    m_quiet[id] = 1;
  endfunction

  function void emit(m47_severity_e sev, string id, string msg, string file, int line);
    m_count[sev]++;
    $display("%s %s(%0d) @ %0t: [%s] %s", sev.name(), file, line, $time, id, msg);
    if (sev == M47_FATAL || (sev == M47_ERROR && m_count[sev] >= max_errors)) $finish(1);
  endfunction

  function int unsigned count(m47_severity_e sev);
    return m_count.exists(sev) ? m_count[sev] : 0;
  endfunction
endclass

`endif
