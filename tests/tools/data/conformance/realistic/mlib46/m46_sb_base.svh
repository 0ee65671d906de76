// What every scoreboard keeps: counts by result, a log of mismatches, and the latency of
// every match so the report can list the slowest.

typedef struct {
  m46_uid_t uid;
  time      sent;
  time      seen;
  longint   latency;
} m46_match_rec_s;

virtual class m46_sb_base extends m46_object;
  protected int unsigned m_counts[m46_sb_result_e];
  protected string m_log[$];
  protected m46_match_rec_s m_matches[$];
  int unsigned max_logged = 32;

  function new(string name = "m46_sb_base");
    super.new(name);
    for (m46_sb_result_e r = r.first(); ; r = r.next()) begin
      m_counts[r] = 0;
      if (r == r.last()) break;
    end
  endfunction

  protected function void note(m46_sb_result_e result, string text = "");
    m_counts[result]++;
    if (result != M46_SB_MATCH && m_log.size() < max_logged)
      m_log.push_back($sformatf("%s: %s", result.name(), text));
  endfunction

  protected function void note_match(m46_uid_t uid, time sent);
    m46_match_rec_s rec = '{uid: uid, sent: sent, seen: $time, latency: $time - sent};
    m_matches.push_back(rec);
    note(M46_SB_MATCH);
  endfunction

  function int unsigned count(m46_sb_result_e result);
    return m_counts[result];
  endfunction

  pure virtual function int unsigned pending();

  virtual function bit passed();
    return m_counts[M46_SB_MISMATCH] == 0 && m_counts[M46_SB_ORPHAN] == 0 && pending() == 0;
  endfunction

  // The slowest matches, slowest first; ties go to the earlier match.
  function void slowest(int unsigned n, ref m46_match_rec_s out_q[$]);
    out_q = m_matches;
    out_q.sort() with (item.seen);
    out_q.rsort() with (item.latency);
    if (out_q.size() > n) out_q = out_q[0:n-1];
  endfunction

  virtual function void report();
    m46_match_rec_s slow[$];
    longint total;
    $display("%s: %0d matched, %0d mismatched, %0d orphan, %0d pending", get_name(),
             m_counts[M46_SB_MATCH], m_counts[M46_SB_MISMATCH], m_counts[M46_SB_ORPHAN], pending());
    total = m_matches.sum() with (item.latency);
    if (m_matches.size() != 0)
      $display("  mean latency %0d", total / m_matches.size());
    slowest(3, slow);
    foreach (slow[i])
      $display("  slow #%0d: uid %0d, %0t", i, slow[i].uid, slow[i].latency);
    foreach (m_log[i]) $display("  %s", m_log[i]);
  endfunction
endclass
