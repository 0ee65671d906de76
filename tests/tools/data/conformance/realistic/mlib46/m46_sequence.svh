// Sequences: a process of their own that the starter can kill or wait for, start and end
// events, a priority, and the item handshake with the sequencer.

virtual class m46_sequence_base extends m46_object;
  protected m46_sequencer_base m_seqr;
  protected m46_sequence_base m_parent;
  protected process m_proc;
  protected int m_prio = 100;
  local static int m_next_id;
  int seq_id;
  event started_e;
  event ended_e;

  function new(string name = "m46_sequence");
    super.new(name);
    seq_id = m_next_id++;
  endfunction

  function m46_sequence_base get_parent();
    return m_parent;
  endfunction

  function m46_sequencer_base get_sequencer();
    return m_seqr;
  endfunction

  virtual function void bind_p_seqr();
  endfunction

  virtual task pre_body();
  endtask

  pure virtual task body();

  virtual task post_body();
  endtask

  task start(m46_sequencer_base seqr, m46_sequence_base parent = null, int prio = -1);
    m_seqr = seqr;
    m_parent = parent;
    if (prio >= 0) m_prio = prio;
    bind_p_seqr();
    fork
      begin
        m_proc = process::self();
        ->started_e;
        pre_body();
        body();
        post_body();
      end
    join
    ->ended_e;
  endtask

  // Starts without waiting, for sequences run side by side.
  function void start_background(m46_sequencer_base seqr, m46_sequence_base parent = null);
    fork
      start(seqr, parent);
    join_none
  endfunction

  function void kill();
    if (m_proc != null && m_proc.status() inside {process::RUNNING, process::WAITING, process::SUSPENDED})
      m_proc.kill();
  endfunction

  task wait_done();
    wait (m_proc != null);
    m_proc.await();
  endtask

  function string state();
    if (m_proc == null) return "CREATED";
    return m_proc.status().name();
  endfunction

  task start_item(m46_item it, int prio = -1);
    m_seqr.wait_for_grant(this, prio < 0 ? m_prio : prio);
    it.seq_id = seq_id;
  endtask

  task finish_item(m46_item it);
    it.issued = $time;
    m_seqr.send(it);
    @(m_seqr.item_done_e);
  endtask

  task lock();
    m_seqr.lock(this);
  endtask

  task grab();
    m_seqr.grab(this);
  endtask

  function void unlock();
    m_seqr.unlock(this);
  endfunction
endclass

virtual class m46_sequence #(type REQ = m46_item, type RSP = REQ) extends m46_sequence_base;
  REQ req;
  RSP rsp;

  function new(string name = "m46_sequence");
    super.new(name);
  endfunction

  task get_response(output RSP r);
    m46_item it;
    m_seqr.get_response(it, seq_id);
    if (!$cast(r, it)) r = null;
  endtask

  // Creates, randomizes and sends one item of type REQ.
  task send_random(string name = "req");
    req = REQ::type_id::create(name, get_full_name());
    start_item(req);
    if (!req.randomize()) `m46_err("SEQ", "item randomization failed")
    finish_item(req);
  endtask
endclass

// Sends n random items; n itself is random.
class m46_random_seq extends m46_sequence #(m46_item);
  rand int unsigned n;
  constraint c_n { n inside {[1:8]}; }

  `m46_register(m46_random_seq)

  function new(string name = "m46_random_seq");
    super.new(name);
  endfunction

  virtual task body();
    repeat (n) send_random();
  endtask
endclass

// Takes the sequencer for itself for the whole burst.
class m46_locked_seq extends m46_random_seq;
  bit use_grab;

  `m46_register(m46_locked_seq)

  function new(string name = "m46_locked_seq");
    super.new(name);
  endfunction

  virtual task body();
    if (use_grab) grab();
    else lock();
    super.body();
    unlock();
  endtask
endclass
