// The component kinds of a bench: driver, monitor, agent, environment, scoreboard, test, and
// a FIFO between analysis ports and blocking getters.
class m44_driver #(type REQ = m44_sequence_item, type RSP = REQ) extends m44_component;
  typedef m44_driver #(REQ, RSP) this_type;
  m44_seq_item_pull_port #(REQ, RSP) seq_item_port;
  m44_analysis_port #(RSP) rsp_port;
  REQ req;
  RSP rsp;

  `m44_component_param_utils(this_type)

  function new(string name, m44_component parent);
    super.new(name, parent);
    seq_item_port = new("seq_item_port", this);
    rsp_port = new("rsp_port", this);
  endfunction

  virtual function string get_type_name();
    return "m44_driver";
  endfunction
endclass

virtual class m44_monitor extends m44_component;
  function new(string name, m44_component parent);
    super.new(name, parent);
  endfunction
endclass

virtual class m44_agent extends m44_component;
  typedef enum bit {M44_PASSIVE = 0, M44_ACTIVE = 1} active_e;
  active_e is_active = M44_ACTIVE;

  function new(string name, m44_component parent);
    super.new(name, parent);
  endfunction

  virtual function void build_phase(m44_phase phase);
    int active;
    super.build_phase(phase);
    if (m44_config_db #(int)::get(this, "", "is_active", active)) is_active = active_e'(active);
  endfunction

  function active_e get_is_active();
    return is_active;
  endfunction
endclass

virtual class m44_env extends m44_component;
  function new(string name = "env", m44_component parent = null);
    super.new(name, parent);
  endfunction
endclass

virtual class m44_scoreboard extends m44_component;
  protected int unsigned m_matches, m_mismatches;

  function new(string name, m44_component parent);
    super.new(name, parent);
  endfunction

  virtual function void report_phase(m44_phase phase);
    if (m_mismatches != 0) `m44_error("SBMISM", $sformatf("%0d mismatches, %0d matches", m_mismatches, m_matches))
    else `m44_info("SBPASS", $sformatf("%0d matches", m_matches), M44_LOW)
  endfunction
endclass

virtual class m44_test extends m44_component;
  time timeout = 1ms;

  function new(string name = "test", m44_component parent = null);
    super.new(name, parent);
  endfunction
endclass

// A FIFO that takes writes from analysis ports and gives items to blocking getters.
class m44_tlm_analysis_fifo #(type T = int) extends m44_component;
  typedef m44_tlm_analysis_fifo #(T) this_type;
  m44_analysis_imp #(T, this_type) analysis_export;
  m44_get_peek_imp #(T, this_type) get_peek_export;
  protected mailbox #(T) m_fifo;
  protected int m_size;

  function new(string name, m44_component parent = null, int size = 0);
    super.new(name, parent);
    m_size = size;
    m_fifo = new(size);
    analysis_export = new("analysis_export", this);
    get_peek_export = new("get_peek_export", this);
  endfunction

  virtual function string get_type_name();
    return "m44_tlm_analysis_fifo";
  endfunction

  function void write(input T t);
    if (!m_fifo.try_put(t)) `m44_error("FIFOFUL", {get_full_name(), ": analysis fifo overflow"})
  endfunction

  task get(output T t);
    m_fifo.get(t);
  endtask

  task peek(output T t);
    m_fifo.peek(t);
  endtask

  function bit try_get(output T t);
    return m_fifo.try_get(t) > 0;
  endfunction

  function bit can_get();
    return m_fifo.num() > 0;
  endfunction

  function int used();
    return m_fifo.num();
  endfunction

  function bit is_empty();
    return m_fifo.num() == 0;
  endfunction

  function void flush();
    T t;
    while (m_fifo.try_get(t)) ;
  endfunction
endclass
