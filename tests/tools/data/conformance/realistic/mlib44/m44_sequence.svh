// Sequences: a body task started on a sequencer, items sent with start_item and finish_item,
// children started within, and a state the parent can wait on.
typedef enum int {
  M44_SEQ_CREATED  = 1,
  M44_SEQ_PRE_START = 2,
  M44_SEQ_BODY     = 4,
  M44_SEQ_ENDED    = 8,
  M44_SEQ_STOPPED  = 16,
  M44_SEQ_FINISHED = 32
} m44_sequence_state_e;

virtual class m44_sequence_base extends m44_sequence_item;
  protected m44_sequence_state_e m_state = M44_SEQ_CREATED;
  protected int m_next_transaction_id = 1;
  protected int m_priority = -1;
  protected process m_process;
  protected bit m_auto_objection;
  local int m_sqr_seq_ids [m44_sequencer_base];

  function new(string name = "m44_sequence");
    super.new(name);
  endfunction

  virtual function bit is_item();
    return 0;
  endfunction

  function m44_sequence_state_e get_sequence_state();
    return m_state;
  endfunction

  task wait_for_sequence_state(int unsigned state_mask);
    wait ((m_state & state_mask) != 0);
  endtask

  function void set_priority(int value);
    m_priority = value;
  endfunction

  function int get_priority();
    return m_priority;
  endfunction

  virtual function bit is_relevant();
    return 1;
  endfunction

  virtual function void m_set_p_sequencer();
  endfunction

  virtual task pre_start();
  endtask
  virtual task pre_body();
  endtask
  virtual task body();
    `m44_warning("BDYNIM", {"body of ", get_type_name(), " is not implemented"})
  endtask
  virtual task post_body();
  endtask
  virtual task post_start();
  endtask

  // Runs the sequence: the sequencer's id for it, the hooks in order, the state after each.
  virtual task start(m44_sequencer_base sequencer, m44_sequence_base parent_sequence = null,
                     int this_priority = -1, bit call_pre_post = 1);
    set_item_context(parent_sequence, sequencer);
    if (this_priority < -1) begin
      `m44_error("SEQPRI", $sformatf("sequence %s: priority %0d below -1", get_full_name(), this_priority))
      return;
    end
    m_priority = this_priority != -1 ? this_priority : parent_sequence != null ? parent_sequence.get_priority() : 100;
    if (m_sequencer != null) set_sequence_id(m_sequencer.m_register_sequence(this));
    m_set_p_sequencer();
    fork
      begin
        m_process = process::self();
        m_state = M44_SEQ_PRE_START;
        pre_start();
        if (call_pre_post) pre_body();
        m_state = M44_SEQ_BODY;
        body();
        m_state = M44_SEQ_ENDED;
        if (call_pre_post) post_body();
        post_start();
        m_state = M44_SEQ_FINISHED;
      end
    join
    if (m_sequencer != null) m_sequencer.m_unregister_sequence(get_sequence_id());
  endtask

  function void kill();
    if (m_process != null) begin
      if (m_sequencer != null) m_sequencer.kill_sequence(this);
      m_process.kill();
      m_state = M44_SEQ_STOPPED;
    end
  endfunction

  // Items.
  virtual task start_item(m44_sequence_item item, int set_priority = -1, m44_sequencer_base sequencer = null);
    if (item == null) begin
      `m44_fatal("NULLITM", "start_item of a null item")
      return;
    end
    if (sequencer == null) sequencer = m_sequencer;
    item.set_item_context(this, sequencer);
    if (sequencer == null) begin
      `m44_fatal("NOSQR", {"no sequencer for item ", item.get_name()})
      return;
    end
    if (set_priority < 0) set_priority = get_priority();
    sequencer.wait_for_grant(this, set_priority);
    pre_do(1);
  endtask

  virtual task finish_item(m44_sequence_item item, int set_priority = -1);
    m44_sequencer_base sqr = item.get_sequencer();
    mid_do(item);
    item.set_transaction_id(m_next_transaction_id++);
    sqr.m_send_item(item);
    sqr.m_wait_item_done(item);
    post_do(item);
  endtask

  virtual task pre_do(bit is_item);
  endtask
  virtual function void mid_do(m44_sequence_item this_item);
  endfunction
  virtual function void post_do(m44_sequence_item this_item);
  endfunction

  function m44_sequence_item create_item(m44_object_proxy type_var, m44_sequencer_base l_sequencer, string name);
    m44_sequence_item item;
    $cast(item, m44_factory::get().create_object_by_type(type_var, get_full_name(), name));
    item.set_item_context(this, l_sequencer);
    return item;
  endfunction
endclass

// The typed sequence: the request and response types of its sequencer.
virtual class m44_sequence #(type REQ = m44_sequence_item, type RSP = REQ) extends m44_sequence_base;
  typedef m44_sequencer #(REQ, RSP) sequencer_t;
  sequencer_t param_sequencer;
  REQ req;
  RSP rsp;

  function new(string name = "m44_sequence");
    super.new(name);
  endfunction

  virtual function void m_set_p_sequencer();
    void'($cast(param_sequencer, m_sequencer));
  endfunction

  virtual task get_response(output RSP response, input int transaction_id = -1);
    if (param_sequencer == null) begin
      `m44_error("NOPSQR", "get_response without a typed sequencer")
      return;
    end
    param_sequencer.get_response(response, transaction_id);
  endtask
endclass

// Runs sequences from a list, one at a time, for a bounded number of picks.
class m44_sequence_library #(type REQ = m44_sequence_item, type RSP = REQ) extends m44_sequence #(REQ, RSP);
  typedef m44_sequence_library #(REQ, RSP) this_type;
  protected m44_object_proxy sequences [$];
  rand int unsigned sequence_count = 4;
  int unsigned min_random_count = 1, max_random_count = 8;

  constraint valid_rand_count_c {
    sequence_count inside {[min_random_count : max_random_count]};
  }

  `m44_object_param_utils(this_type)

  function new(string name = "m44_sequence_library");
    super.new(name);
  endfunction

  function void add_sequence(m44_object_proxy seq_type);
    if (seq_type != null) sequences.push_back(seq_type);
  endfunction

  virtual task body();
    if (sequences.size() == 0) begin
      `m44_warning("SEQLIB", "the library has no sequences")
      return;
    end
    repeat (sequence_count) begin
      m44_sequence_base seq;
      m44_object obj = m44_factory::get().create_object_by_type(sequences[$urandom_range(sequences.size() - 1)],
                                                               get_full_name(), "seq");
      if (!$cast(seq, obj)) continue;
      if (!seq.randomize()) `m44_warning("RNDFLD", "library sequence randomization failed")
      seq.start(m_sequencer, this);
    end
  endtask
endclass
