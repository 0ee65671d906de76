// The out-of-order scoreboard: expected transactions wait under their key (a transaction's id)
// and an actual one matches any of those under its key.

class m46_sb_ooo #(type T = int, type KEY = int, type CMP = m46_cmp_object #(T)) extends m46_sb_base;
  typedef m46_sb_ooo #(T, KEY, CMP) this_type;

  protected T m_waiting[KEY][$];
  protected time m_sent[KEY][$];
  protected KEY m_order[$];

  function new(string name = "m46_sb_ooo");
    super.new(name);
  endfunction

  virtual function string get_type_name();
    return "m46_sb_ooo";
  endfunction

  function void write_expected(KEY key, T t);
    m_waiting[key].push_back(t);
    m_sent[key].push_back($time);
    m_order.push_back(key);
  endfunction

  function void write_actual(KEY key, T t);
    int hit[$];
    string why;
    if (!m_waiting.exists(key)) begin
      note(M46_SB_ORPHAN, $sformatf("key %p: %s", key, CMP::to_string(t)));
      return;
    end
    hit = m_waiting[key].find_first_index(e) with (CMP::compare(e, t, why));
    if (hit.size() == 0) begin
      note(M46_SB_MISMATCH, $sformatf("key %p: %s matches none of %0d", key, CMP::to_string(t),
                                      m_waiting[key].size()));
      return;
    end
    note_match(m46_uid_t'(hit[0]), m_sent[key][hit[0]]);
    m_waiting[key].delete(hit[0]);
    m_sent[key].delete(hit[0]);
    begin
      int at[$] = m_order.find_first_index(k) with (k == key);
      if (at.size() != 0) m_order.delete(at[0]);
    end
    if (m_waiting[key].size() == 0) begin
      m_waiting.delete(key);
      m_sent.delete(key);
    end
  endfunction

  virtual function int unsigned pending();
    int unsigned n = 0;
    foreach (m_waiting[k]) n += m_waiting[k].size();
    return n;
  endfunction

  // Keys still waiting, oldest first.
  function void waiting_keys(ref KEY keys[$]);
    keys = m_order.unique();
  endfunction

  // Keys whose queue holds more than n entries.
  function void crowded_keys(int unsigned n, ref KEY keys[$]);
    keys.delete();
    foreach (m_waiting[k])
      if (m_waiting[k].size() > n) keys.push_back(k);
  endfunction

  virtual function void report();
    KEY keys[$];
    super.report();
    waiting_keys(keys);
    foreach (keys[i]) $display("  waiting under %p: %0d", keys[i], m_waiting[keys[i]].size());
  endfunction
endclass
