// Objections: a count per component of reasons the run phase may not end yet, propagated up
// the tree, with a drain time once the total falls to zero.
class m44_objection extends m44_object;
  protected int m_source_count [m44_object];
  protected int m_total_count [m44_object];
  protected time m_drain_time [m44_object];
  protected string m_trace [$];
  local event m_all_dropped;
  bit trace_mode;

  function new(string name = "objection");
    super.new(name);
  endfunction

  virtual function string get_type_name();
    return "m44_objection";
  endfunction

  function void set_drain_time(m44_object obj, time drain);
    m_drain_time[obj] = drain;
  endfunction

  function int get_objection_count(m44_object obj = null);
    if (obj == null) return m_total_count.sum();
    return m_source_count.exists(obj) ? m_source_count[obj] : 0;
  endfunction

  function int get_objection_total(m44_object obj = null);
    int total = 0;
    foreach (m_total_count[o]) total += m_total_count[o];
    return total;
  endfunction

  virtual function void raise_objection(m44_object obj, string description = "", int count = 1);
    m44_component comp;
    if (obj == null) return;
    m_source_count[obj] += count;
    if (trace_mode) m_trace.push_back($sformatf("%0t raise %s %0d %s", $time, obj.get_full_name(), count, description));
    // Every ancestor holds the objection too.
    if ($cast(comp, obj))
      for (m44_component p = comp; p != null; p = p.get_parent()) m_total_count[p] += count;
    else m_total_count[obj] += count;
  endfunction

  virtual function void drop_objection(m44_object obj, string description = "", int count = 1);
    m44_component comp;
    if (obj == null) return;
    if (!m_source_count.exists(obj) || m_source_count[obj] < count) begin
      `m44_error("OBJTN_ZERO", {"objection count of ", obj.get_full_name(), " would go below zero"})
      return;
    end
    m_source_count[obj] -= count;
    if ($cast(comp, obj))
      for (m44_component p = comp; p != null; p = p.get_parent()) m_total_count[p] -= count;
    else m_total_count[obj] -= count;
    if (trace_mode) m_trace.push_back($sformatf("%0t drop %s %0d %s", $time, obj.get_full_name(), count, description));
    if (get_objection_total() == 0) ->m_all_dropped;
  endfunction

  task wait_for_total_zero(m44_object top, time drain = 0);
    do begin
      if (get_objection_total() != 0) @m_all_dropped;
      if (m_drain_time.exists(top)) #(m_drain_time[top]);
      else if (drain != 0) #drain;
    end while (get_objection_total() != 0);
  endtask

  function void display_objections();
    foreach (m_source_count[o])
      if (m_source_count[o] != 0) $display("%-40s %0d", o.get_full_name(), m_source_count[o]);
    foreach (m_trace[i]) $display("%s", m_trace[i]);
  endfunction
endclass
