// The in-order scoreboard: actual transactions must come in the order of the expected ones.
// With a lookahead it tolerates reordering within a window and reports what it skipped.

class m46_sb_inorder #(type T = int, type CMP = m46_cmp_builtin #(T)) extends m46_sb_base;
  typedef m46_sb_inorder #(T, CMP) this_type;
  typedef struct {
    T item;
    time sent;
  } entry_s;

  protected entry_s m_expected[$];
  int unsigned lookahead = 0;

  function new(string name = "m46_sb_inorder");
    super.new(name);
  endfunction

  virtual function string get_type_name();
    return "m46_sb_inorder";
  endfunction

  function void write_expected(T t);
    m_expected.push_back('{item: t, sent: $time});
  endfunction

  function void write_actual(T t);
    string why;
    int hit[$];
    if (m_expected.size() == 0) begin
      note(M46_SB_ORPHAN, CMP::to_string(t));
      return;
    end
    if (CMP::compare(m_expected[0].item, t, why)) begin
      note_match(m_expected[0].sent, m_expected[0].sent);
      void'(m_expected.pop_front());
      return;
    end
    // Within the window, take the first expected entry that matches.
    hit = m_expected.find_first_index(e) with (e.index <= lookahead && e.index > 0 && same(e.item, t));
    if (hit.size() != 0) begin
      note(M46_SB_MISSING, $sformatf("%0d entries passed over", hit[0]));
      note_match(m_expected[hit[0]].sent, m_expected[hit[0]].sent);
      m_expected.delete(hit[0]);
      return;
    end
    note(M46_SB_MISMATCH, $sformatf("expected %s, got %s: %s", CMP::to_string(m_expected[0].item),
                                    CMP::to_string(t), why));
    void'(m_expected.pop_front());
  endfunction

  protected static function bit same(T a, T b);
    string why;
    return CMP::compare(a, b, why);
  endfunction

  virtual function int unsigned pending();
    return m_expected.size();
  endfunction

  function void flush();
    foreach (m_expected[i]) note(M46_SB_MISSING, CMP::to_string(m_expected[i].item));
    m_expected.delete();
  endfunction
endclass
