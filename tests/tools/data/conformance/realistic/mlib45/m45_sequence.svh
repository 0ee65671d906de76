// Sequence items and sequences: a sequence's body produces items handed to a driver through
// a mailbox; a sequence's static type handle lets a library create it by type.

class m45_sequence_item extends m45_object;
  int unsigned m_transaction_id;
  time m_begin_time, m_end_time;
  protected static int unsigned m_next_id;

  `m45_object_utils(m45_sequence_item)

  function new(string name = "m45_sequence_item");
    super.new(name);
    m_transaction_id = m_next_id++;
  endfunction

  function void begin_tr();
    m_begin_time = $time;
  endfunction

  function void end_tr();
    m_end_time = $time;
  endfunction

  virtual function void do_print(m45_printer printer);
    printer.print_field("id", m_transaction_id, 32, M45_DEC);
    if (m_end_time != 0) printer.print_time("end", m_end_time);
  endfunction
endclass

typedef class m45_sequence_base;

// Creates sequences of one type; the library keeps these wrappers.
virtual class m45_seq_type_base;
  pure virtual function m45_sequence_base create_seq(string name);
  pure virtual function string seq_type_name();
endclass

class m45_seq_type #(type S = int) extends m45_seq_type_base;
  typedef m45_seq_type #(S) this_type;
  local static this_type m_inst;
  local static string m_name;

  static function this_type get(string name = "");
    if (m_inst == null) begin
      m_inst = new();
      m_name = name;
    end
    return m_inst;
  endfunction

  virtual function m45_sequence_base create_seq(string name);
    S s = new(name);
    return s;
  endfunction

  virtual function string seq_type_name();
    return m_name == "" ? $typename(S) : m_name;
  endfunction
endclass

// The items go to a driver through this channel; the driver answers on the response mailbox.
class m45_item_channel;
  mailbox #(m45_sequence_item) req_mb = new(1);
  mailbox #(m45_sequence_item) rsp_mb = new();
  int unsigned sent;

  task send(m45_sequence_item item, output m45_sequence_item rsp);
    item.begin_tr();
    req_mb.put(item);
    sent++;
    rsp_mb.get(rsp);
    item.end_tr();
  endtask
endclass

virtual class m45_sequence_base extends m45_sequence_item;
  m45_item_channel m_channel;
  m45_sequence_base m_parent_seq;
  protected int unsigned m_items_sent;
  int unsigned priority_ = 100;

  function new(string name = "m45_sequence_base");
    super.new(name);
  endfunction

  virtual function string get_full_name();
    if (m_parent_seq == null) return get_name();
    return {m_parent_seq.get_full_name(), ".", get_name()};
  endfunction

  virtual task pre_body();
  endtask
  pure virtual task body();
  virtual task post_body();
  endtask

  task start(m45_item_channel channel, m45_sequence_base parent = null, int unsigned prio = 100);
    m_channel = channel;
    m_parent_seq = parent;
    priority_ = prio;
    pre_body();
    body();
    post_body();
  endtask

  // Sends an item, randomised first unless told not to.
  protected task send_item(m45_sequence_item item, bit do_randomize = 1);
    m45_sequence_item rsp;
    if (do_randomize && !item.randomize())
      `m45_warning("M45_RNDFLD", {"randomization of ", item.get_name(), " failed"})
    m_channel.send(item, rsp);
    m_items_sent++;
  endtask

  function int unsigned get_items_sent();
    return m_items_sent;
  endfunction
endclass
