// The comparer: counts miscompares, keeps the first of each field and stops recording after
// a limit; objects compare by their do_compare.

class m45_comparer;
  int unsigned show_max = 4;
  int unsigned result;
  string miscompares[$];
  bit physical = 1;
  bit abstract_ = 0;
  m45_severity_e sev = M45_SEV_INFO;
  protected bit m_seen[string];

  function void reset();
    result = 0;
    miscompares.delete();
    m_seen.delete();
  endfunction

  function bit compare_field(string name, logic [M45_MAX_STREAM_BITS-1:0] lhs,
                             logic [M45_MAX_STREAM_BITS-1:0] rhs, int size);
    logic [M45_MAX_STREAM_BITS-1:0] mask = ~({M45_MAX_STREAM_BITS{1'b1}} << size);
    if ((lhs & mask) === (rhs & mask)) return 1;
    note(name, $sformatf("'h%0h", lhs & mask), $sformatf("'h%0h", rhs & mask));
    return 0;
  endfunction

  function bit compare_string(string name, string lhs, string rhs);
    if (lhs.compare(rhs) == 0) return 1;
    note(name, lhs, rhs);
    return 0;
  endfunction

  function bit compare_real(string name, real lhs, real rhs, real tolerance = 0.0);
    if ((lhs > rhs ? lhs - rhs : rhs - lhs) <= tolerance) return 1;
    note(name, $sformatf("%g", lhs), $sformatf("%g", rhs));
    return 0;
  endfunction

  protected function void note(string name, string lhs, string rhs);
    result++;
    if (m_seen.exists(name) || miscompares.size() >= show_max) return;
    m_seen[name] = 1;
    miscompares.push_back($sformatf("%s: lhs = %s : rhs = %s", name, lhs, rhs));
  endfunction

  function string summary();
    string s = $sformatf("%0d miscompare(s)", result);
    foreach (miscompares[i]) s = {s, "\n  ", miscompares[i]};
    return s;
  endfunction
endclass
