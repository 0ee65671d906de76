// Sequencers: sequences ask for the driver's attention, one item at a time; arbitration picks
// among waiting sequences by priority, in order, or at random.
typedef enum {M44_SEQ_ARB_FIFO, M44_SEQ_ARB_WEIGHTED, M44_SEQ_ARB_RANDOM, M44_SEQ_ARB_STRICT_FIFO} m44_arb_e;

class m44_sequence_request;
  bit grant;
  int sequence_id;
  int request_id;
  int item_priority;
  process process_id;
  m44_sequence_base sequence_ptr;
endclass

virtual class m44_sequencer_base extends m44_component;
  protected m44_sequence_request arb_sequence_q [$];
  protected bit arb_completed [int];
  protected m44_sequence_base reg_sequences [int];
  protected int m_lock_arb_size;
  local static int g_request_id;
  local static int g_sequence_id = 1;
  protected m44_arb_e m_arbitration = M44_SEQ_ARB_FIFO;
  protected int m_wait_for_item_sequence_id, m_wait_for_item_transaction_id;
  local event m_arb_changed;

  function new(string name, m44_component parent);
    super.new(name, parent);
  endfunction

  function void set_arbitration(m44_arb_e val);
    m_arbitration = val;
  endfunction

  function m44_arb_e get_arbitration();
    return m_arbitration;
  endfunction

  function int m_register_sequence(m44_sequence_base sequence_ptr);
    int id = g_sequence_id++;
    reg_sequences[id] = sequence_ptr;
    return id;
  endfunction

  function void m_unregister_sequence(int sequence_id);
    if (reg_sequences.exists(sequence_id)) reg_sequences.delete(sequence_id);
  endfunction

  // Waits until the arbiter grants the sequence a slot.
  virtual task wait_for_grant(m44_sequence_base sequence_ptr, int item_priority = -1, bit lock_request = 0);
    m44_sequence_request req_s = new();
    req_s.request_id = g_request_id++;
    req_s.sequence_id = sequence_ptr.get_sequence_id();
    req_s.item_priority = item_priority;
    req_s.sequence_ptr = sequence_ptr;
    req_s.process_id = process::self();
    arb_sequence_q.push_back(req_s);
    ->m_arb_changed;
    wait (req_s.grant);
  endtask

  // Picks the request to grant, or -1.
  protected function int m_choose_next_request();
    int avail [$];
    int max_priority;
    if (arb_sequence_q.size() == 0) return -1;
    foreach (arb_sequence_q[i])
      if (arb_sequence_q[i].sequence_ptr.is_relevant()) avail.push_back(i);
    if (avail.size() == 0) return -1;
    case (m_arbitration)
      M44_SEQ_ARB_FIFO, M44_SEQ_ARB_STRICT_FIFO: return avail[0];
      M44_SEQ_ARB_RANDOM: return avail[$urandom_range(avail.size() - 1)];
      M44_SEQ_ARB_WEIGHTED: begin
        int sum = 0, pick;
        foreach (avail[i]) sum += arb_sequence_q[avail[i]].item_priority < 0 ? 100 : arb_sequence_q[avail[i]].item_priority;
        pick = $urandom_range(sum - 1);
        foreach (avail[i]) begin
          int w = arb_sequence_q[avail[i]].item_priority < 0 ? 100 : arb_sequence_q[avail[i]].item_priority;
          if (pick < w) return avail[i];
          pick -= w;
        end
        return avail[$];
      end
      default: return avail[0];
    endcase
  endfunction

  protected task m_select_sequence();
    int selected;
    do begin
      selected = m_choose_next_request();
      if (selected == -1) @m_arb_changed;
    end while (selected == -1);
    arb_sequence_q[selected].grant = 1;
    arb_sequence_q.delete(selected);
    #0;
  endtask

  function bit has_do_available();
    foreach (arb_sequence_q[i])
      if (arb_sequence_q[i].sequence_ptr.is_relevant()) return 1;
    return 0;
  endfunction

  function void kill_sequence(m44_sequence_base sequence_ptr);
    int q [$] = arb_sequence_q.find_index(r) with (r.sequence_ptr == sequence_ptr);
    foreach (q[i]) begin
      if (arb_sequence_q[q[i]].process_id != null) arb_sequence_q[q[i]].process_id.kill();
    end
    arb_sequence_q = arb_sequence_q.find(r) with (r.sequence_ptr != sequence_ptr);
  endfunction

  pure virtual task m_send_item(m44_sequence_item item);
  pure virtual task m_wait_item_done(m44_sequence_item item);
endclass

// The typed sequencer: items go through a mailbox to the driver's seq_item_port.
class m44_sequencer #(type REQ = m44_sequence_item, type RSP = REQ) extends m44_sequencer_base;
  typedef m44_sequencer #(REQ, RSP) this_type;
  protected mailbox #(REQ) m_req_fifo;
  protected RSP m_rsp_queue [$];
  protected event m_item_done_e;
  local REQ m_last_req [$];
  int unsigned max_last_req = 1;

  `m44_component_param_utils(this_type)

  function new(string name, m44_component parent);
    super.new(name, parent);
    m_req_fifo = new(1);
  endfunction

  virtual task m_send_item(m44_sequence_item item);
    REQ req;
    if (!$cast(req, item)) begin
      `m44_fatal("SQRTYP", {"item ", item.get_type_name(), " is not of the sequencer's type"})
      return;
    end
    m_req_fifo.put(req);
  endtask

  virtual task m_wait_item_done(m44_sequence_item item);
    @m_item_done_e;
  endtask

  // The driver's side.
  virtual task get_next_item(output REQ t);
    m_select_sequence();
    m_req_fifo.get(t);
    m_last_req.push_front(t);
    if (m_last_req.size() > max_last_req) void'(m_last_req.pop_back());
  endtask

  virtual function bit try_next_item(output REQ t);
    return m_req_fifo.try_get(t);
  endfunction

  virtual function void item_done(RSP item = null);
    if (item != null) m_rsp_queue.push_back(item);
    ->m_item_done_e;
  endfunction

  virtual task get_response(output RSP rsp, input int transaction_id = -1);
    wait (m_rsp_queue.size() != 0);
    if (transaction_id == -1) rsp = m_rsp_queue.pop_front();
    else begin
      int idx [$];
      forever begin
        idx = m_rsp_queue.find_first_index(r) with (r.get_transaction_id() == transaction_id);
        if (idx.size() != 0) break;
        @m_item_done_e;
      end
      rsp = m_rsp_queue[idx[0]];
      m_rsp_queue.delete(idx[0]);
    end
  endtask

  function REQ last_req(int unsigned n = 0);
    if (n >= m_last_req.size()) return null;
    return m_last_req[n];
  endfunction
endclass

// The driver's port onto the sequencer, a thin class over the sequencer handle.
class m44_seq_item_pull_port #(type REQ = m44_sequence_item, type RSP = REQ);
  protected m44_sequencer #(REQ, RSP) m_sqr;
  string name;

  function new(string name, m44_component parent);
    this.name = name;
  endfunction

  function void connect(m44_sequencer #(REQ, RSP) sqr);
    m_sqr = sqr;
  endfunction

  task get_next_item(output REQ t);
    m_sqr.get_next_item(t);
  endtask

  function void item_done(RSP item = null);
    m_sqr.item_done(item);
  endfunction

  task get(output REQ t);
    m_sqr.get_next_item(t);
    m_sqr.item_done();
  endtask
endclass
