// Objections of the run phase: a count per source; when it falls to zero the drain time
// runs, and the phase ends only if no objection was raised again meanwhile.

class m45_objection extends m45_object;
  protected int m_count[string];
  protected int m_total;
  protected time m_drain_time = M45_DEFAULT_DRAIN;
  protected event m_changed;
  protected bit m_draining;
  protected int unsigned m_drains_cancelled;
  bit trace = 0;

  `m45_object_utils(m45_objection)

  function new(string name = "objection");
    super.new(name);
  endfunction

  function void set_drain_time(time t);
    m_drain_time = t;
  endfunction

  function void raise_objection(m45_object source = null, string description = "", int count = 1);
    string who = source == null ? "<anonymous>" : source.get_full_name();
    if (m_count.exists(who)) m_count[who] += count;
    else m_count[who] = count;
    m_total += count;
    if (trace) $display("%0t: %s raised %0d (%s), total %0d", $time, who, count, description, m_total);
    -> m_changed;
  endfunction

  function void drop_objection(m45_object source = null, string description = "", int count = 1);
    string who = source == null ? "<anonymous>" : source.get_full_name();
    if (!m_count.exists(who) || m_count[who] < count) begin
      `m45_error("M45_OBJTN_NEG", $sformatf("%s drops %0d objection(s) it did not raise", who, count))
      return;
    end
    m_count[who] -= count;
    if (m_count[who] == 0) m_count.delete(who);
    m_total -= count;
    if (trace) $display("%0t: %s dropped %0d (%s), total %0d", $time, who, count, description, m_total);
    -> m_changed;
  endfunction

  function int get_objection_total();
    return m_total;
  endfunction

  // Returns once the count has stayed at zero for the drain time.
  task wait_for_drain();
    forever begin
      while (m_total != 0) @m_changed;
      m_draining = 1;
      fork
        begin
          #(m_drain_time);
        end
        begin
          @m_changed;
          wait (m_total != 0);
        end
      join_any
      disable fork;
      m_draining = 0;
      if (m_total == 0) break;
      m_drains_cancelled++;
    end
  endtask

  // Waits until every objection of the list has drained, each in a thread of its own.
  static task wait_all_drained(m45_objection objections[$], output time took);
    time start = $time;
    foreach (objections[i]) begin
      fork
        automatic int k = i;
        begin
          objections[k].wait_for_drain();
          if (objections[k].trace) $display("%0t: %s drained", $time, objections[k].get_name());
        end
      join_none
    end
    wait fork;
    took = $time - start;
  endtask

  // Every source still objecting, as "name(count)".
  function string image();
    string s = "";
    foreach (m_count[who]) s = {s, s == "" ? "" : " ", $sformatf("%s(%0d)", who, m_count[who])};
    return s;
  endfunction
endclass
