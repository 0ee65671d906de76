// The sequencer: sequences ask for a grant, the arbiter picks one by the arbitration mode,
// locks and grabs give one sequence sole use, and items reach the driver through a mailbox.

typedef class m46_sequence_base;

// One waiting request for the sequencer.
class m46_arb_req;
  m46_sequence_base seq;
  int prio;
  int unsigned order;
  bit is_lock;
  event granted;

  function new(m46_sequence_base seq, int prio, int unsigned order, bit is_lock);
    this.seq = seq;
    this.prio = prio;
    this.order = order;
    this.is_lock = is_lock;
  endfunction
endclass

class m46_sequencer_base extends m46_object;
  m46_arb_e arb_mode = M46_ARB_FIFO;
  protected m46_arb_req m_waiting[$];
  protected m46_sequence_base m_lock_owner;
  protected semaphore m_busy = new(1);
  protected mailbox #(m46_item) m_items = new(1);
  protected mailbox #(m46_item) m_rsps = new();
  protected int unsigned m_order;
  protected int unsigned m_last_pick;
  event item_done_e;
  int unsigned n_granted;

  `m46_register(m46_sequencer_base)

  function new(string name = "m46_sequencer_base");
    super.new(name);
  endfunction

  // A request may be granted if no lock is held, or the lock is held by its own sequence
  // or an ancestor of it.
  protected function bit may_grant(m46_arb_req r);
    m46_sequence_base s = r.seq;
    if (m_lock_owner == null) return 1;
    while (s != null) begin
      if (s == m_lock_owner) return 1;
      s = s.get_parent();
    end
    return 0;
  endfunction

  protected function int pick();
    int ok[$];
    int unsigned total, draw;
    ok = m_waiting.find_index(r) with (may_grant(r));
    if (ok.size() == 0) return -1;
    // A grab sits at the front and goes first whatever the mode.
    if (m_waiting[ok[0]].is_lock && m_waiting[ok[0]].order == 0) return ok[0];
    case (arb_mode)
      M46_ARB_FIFO: return ok[0];
      M46_ARB_RANDOM: return ok[$urandom_range(ok.size() - 1)];
      M46_ARB_STRICT: begin
        int best = ok[0];
        foreach (ok[i])
          if (m_waiting[ok[i]].prio > m_waiting[best].prio) best = ok[i];
        return best;
      end
      M46_ARB_WEIGHTED: begin
        total = 0;
        foreach (ok[i]) total += m_waiting[ok[i]].prio;
        draw = $urandom_range(total);
        foreach (ok[i]) begin
          if (draw <= m_waiting[ok[i]].prio) return ok[i];
          draw -= m_waiting[ok[i]].prio;
        end
        return ok[$];
      end
      default: begin
        int after[$] = ok.find_first(i) with (m_waiting[i].order > m_last_pick);
        return after.size() != 0 ? after[0] : ok[0];
      end
    endcase
  endfunction

  // Waits until the arbiter grants this sequence the next slot.
  task wait_for_grant(m46_sequence_base seq, int prio = 100, bit is_lock = 0, bit grab = 0);
    m46_arb_req r = new(seq, prio, grab ? 0 : ++m_order, is_lock);
    int idx;
    if (grab) m_waiting.push_front(r);
    else m_waiting.push_back(r);
    forever begin
      m_busy.get(1);
      idx = pick();
      if (idx >= 0 && m_waiting[idx] == r) break;
      m_busy.put(1);
      if (idx >= 0) ->m_waiting[idx].granted;
      @(item_done_e or r.granted);
    end
    m_waiting.delete(idx);
    m_last_pick = r.order;
    n_granted++;
    if (is_lock) m_lock_owner = seq;
    m_busy.put(1);
  endtask

  task lock(m46_sequence_base seq);
    wait_for_grant(seq, 100, 1, 0);
  endtask

  task grab(m46_sequence_base seq);
    wait_for_grant(seq, 100, 1, 1);
  endtask

  function void unlock(m46_sequence_base seq);
    if (m_lock_owner == seq) m_lock_owner = null;
    ->item_done_e;
  endfunction

  function bit is_locked();
    return m_lock_owner != null;
  endfunction

  function bit has_waiting(m46_sequence_base seq);
    m46_arb_req mine[$] = m_waiting.find(r) with (r.seq == seq);
    return mine.size() != 0;
  endfunction

  // The sequence side.
  task send(m46_item it);
    m_items.put(it);
  endtask

  task get_response(output m46_item rsp, input int seq_id = -1);
    forever begin
      m_rsps.peek(rsp);
      if (seq_id < 0 || rsp.seq_id == seq_id) break;
      @(item_done_e);
    end
    void'(m_rsps.try_get(rsp));
  endtask

  // The driver side.
  task get_next_item(output m46_item it);
    m_items.get(it);
  endtask

  function bit try_next_item(output m46_item it);
    return m_items.try_get(it) > 0;
  endfunction

  function bit has_item();
    m46_item it;
    return m_items.try_peek(it) != 0;
  endfunction

  function void item_done(m46_item rsp = null);
    if (rsp != null) void'(m_rsps.try_put(rsp));
    ->item_done_e;
  endfunction
endclass

class m46_sequencer #(type REQ = m46_item) extends m46_sequencer_base;
  typedef m46_sequencer #(REQ) this_type;

  `m46_register_param(this_type)

  function new(string name = "m46_sequencer");
    super.new(name);
  endfunction

  task get_next_typed(output REQ req);
    m46_item it;
    get_next_item(it);
    if (!$cast(req, it)) `m46_err("SEQR", {"item of wrong type: ", it.get_type_name()})
  endtask
endclass
