// A reporting point: counts by severity, a threshold, and a way to demote one id.

class m46_log;
  static m46_severity_e threshold = M46_NOTE;
  static int unsigned counts[m46_severity_e];
  static bit demoted[string];
  static string last_id;

  static function bit passes(m46_severity_e sev);
    return sev >= threshold;
  endfunction

  static function void demote(string id);
    demoted[id] = 1;
  endfunction

  static function void emit(m46_severity_e sev, string id, string msg, string file = "", int line = 0);
    m46_severity_e eff = sev;
    if (demoted.exists(id) && eff == M46_ERR) eff = M46_WARN;
    if (!counts.exists(eff)) counts[eff] = 0;
    counts[eff]++;
    last_id = id;
    case (eff)
      M46_NOTE: $display("%s(%0d) @ %0t: NOTE [%s] %s", file, line, $time, id, msg);
      M46_WARN: $display("%s(%0d) @ %0t: WARN [%s] %s", file, line, $time, id, msg);
      default:  $display("%s(%0d) @ %0t: ERROR [%s] %s", file, line, $time, id, msg);
    endcase
  endfunction

  static function int unsigned count(m46_severity_e sev);
    return counts.exists(sev) ? counts[sev] : 0;
  endfunction

  static function void summary();
    foreach (counts[sev])
      $display("%-6s %0d", sev.name(), counts[sev]);
  endfunction
endclass
