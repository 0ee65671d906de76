// Sequence items and the base of sequences: an item knows the sequence and sequencer it runs
// on, a transaction id, and times of acceptance, start and end.
class m44_transaction extends m44_object;
  local time m_begin_time = -1, m_end_time = -1, m_accept_time = -1;
  protected int m_transaction_id = -1;
  local m44_event_pool m_events;

  function new(string name = "");
    super.new(name);
  endfunction

  function void set_transaction_id(int id);
    m_transaction_id = id;
  endfunction

  function int get_transaction_id();
    return m_transaction_id;
  endfunction

  function m44_event_pool get_event_pool();
    if (m_events == null) m_events = new("events");
    return m_events;
  endfunction

  function void accept_tr(time accept_time = 0);
    m44_event #(m44_object) e = get_event_pool().get("accept");
    m_accept_time = accept_time == 0 ? $time : accept_time;
    e.trigger();
  endfunction

  function void begin_tr(time begin_time = 0);
    m_begin_time = begin_time == 0 ? $time : begin_time;
    get_event_pool().get("begin").trigger(this);
  endfunction

  function void end_tr(time end_time = 0);
    m_end_time = end_time == 0 ? $time : end_time;
    get_event_pool().get("end").trigger(this);
  endfunction

  function time get_begin_time();
    return m_begin_time;
  endfunction
  function time get_end_time();
    return m_end_time;
  endfunction
  function time get_accept_time();
    return m_accept_time;
  endfunction
endclass

class m44_sequence_item extends m44_transaction;
  local int m_sequence_id = -1;
  protected bit m_use_sequence_info;
  protected int m_depth = -1;
  protected m44_sequencer_base m_sequencer;
  protected m44_sequence_base m_parent_sequence;

  function new(string name = "m44_sequence_item");
    super.new(name);
  endfunction

  `m44_object_utils(m44_sequence_item)

  function void set_sequence_id(int id);
    m_sequence_id = id;
  endfunction
  function int get_sequence_id();
    return m_sequence_id;
  endfunction

  virtual function void set_sequencer(m44_sequencer_base sequencer);
    m_sequencer = sequencer;
  endfunction
  function m44_sequencer_base get_sequencer();
    return m_sequencer;
  endfunction

  function void set_parent_sequence(m44_sequence_base parent);
    m_parent_sequence = parent;
  endfunction
  function m44_sequence_base get_parent_sequence();
    return m_parent_sequence;
  endfunction

  function void set_item_context(m44_sequence_base parent_seq, m44_sequencer_base sequencer = null);
    set_parent_sequence(parent_seq);
    if (sequencer == null && parent_seq != null) sequencer = parent_seq.get_sequencer();
    set_sequencer(sequencer);
    if (parent_seq != null) m_depth = parent_seq.get_depth() + 1;
  endfunction

  function int get_depth();
    if (m_depth != -1) return m_depth;
    if (m_parent_sequence == null) m_depth = 1;
    else m_depth = m_parent_sequence.get_depth() + 1;
    return m_depth;
  endfunction

  virtual function bit is_item();
    return 1;
  endfunction

  virtual function string get_full_name();
    if (m_parent_sequence != null) return {m_parent_sequence.get_full_name(), ".", get_name()};
    if (m_sequencer != null) return {m_sequencer.get_full_name(), ".", get_name()};
    return get_name();
  endfunction

  // The reporting calls of an item name the sequence path.
  function void m44_report_info(string id, string message, int verbosity = M44_MEDIUM, string filename = "", int line = 0);
    if (m44_report_enabled(verbosity, M44_INFO, id)) m44_report(M44_INFO, id, {get_full_name(), ": ", message}, verbosity, filename, line);
  endfunction
endclass
