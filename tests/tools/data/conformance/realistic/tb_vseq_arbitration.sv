// Arbitration between sequences sharing sequencers: requests queued with priorities, lock and
// grab that hold a sequencer for one sequence, a virtual sequence that starts children on two
// sequencers in parallel and in turn, responses routed back by transaction id, and a sequencer
// that arbitrates in FIFO, weighted-random or strict-priority order.
package arb_pkg;
  typedef enum {ARB_FIFO, ARB_WEIGHTED, ARB_STRICT} arb_mode_e;

  typedef class arb_sequence;

  class arb_item;
    int unsigned id;
    int unsigned payload;
    arb_sequence owner;
    static int unsigned next_id;
    function new();
      id = next_id++;
    endfunction
  endclass

  class arb_request;
    arb_sequence seq;
    int prio;
    event granted;
    function new(arb_sequence seq, int prio);
      this.seq = seq;
      this.prio = prio;
    endfunction
  endclass

  class arb_sequencer;
    string name;
    arb_mode_e mode = ARB_FIFO;
    protected arb_request waiting[$];
    protected arb_sequence m_locked_by;
    protected arb_item m_current;
    mailbox #(arb_item) to_driver = new(1);
    protected arb_item m_responses [int unsigned];
    semaphore busy = new(1);

    function new(string name);
      this.name = name;
    endfunction

    // A request waits until the arbiter picks it and the sequencer is not locked by another.
    task wait_for_grant(arb_sequence s, int prio);
      arb_request r = new(s, prio);
      waiting.push_back(r);
      @(r.granted);
    endtask

    function bit locked_by_other(arb_sequence s);
      return m_locked_by != null && m_locked_by != s;
    endfunction

    task lock(arb_sequence s, bit grab = 0);
      wait (m_locked_by == null);
      m_locked_by = s;
      if (grab) begin
        foreach (waiting[i])
          if (waiting[i].seq == s) begin
            -> waiting[i].granted;
            waiting.delete(i);
            break;
          end
      end
    endtask

    function void unlock(arb_sequence s);
      if (m_locked_by == s) m_locked_by = null;
      else $warning("%s: unlock by a sequence that holds no lock", name);
    endfunction

    protected function int pick();
      int cands[$];
      int best;
      cands = waiting.find_index(r) with (m_locked_by == null || r.seq == m_locked_by);
      if (cands.size() == 0) return -1;
      case (mode)
        ARB_FIFO: return cands[0];
        ARB_STRICT: begin
          best = cands[0];
          foreach (cands[i]) if (waiting[cands[i]].prio > waiting[best].prio) best = cands[i];
          return best;
        end
        ARB_WEIGHTED: begin
          int unsigned total, roll;
          foreach (cands[i]) total += waiting[cands[i]].prio + 1;
          roll = $urandom_range(total - 1);
          foreach (cands[i]) begin
            if (roll <= waiting[cands[i]].prio) return cands[i];
            roll -= waiting[cands[i]].prio + 1;
          end
          return cands[$];
        end
      endcase
      return -1;
    endfunction

    task arbitrate();
      forever begin
        int k;
        wait (waiting.size() != 0);
        k = pick();
        if (k < 0) begin
          #1;
          continue;
        end
        -> waiting[k].granted;
        waiting.delete(k);
        #0;
        busy.get();
        busy.put();
      end
    endtask

    function void put_response(arb_item rsp);
      m_responses[rsp.id] = rsp;
    endfunction

    task get_response(int unsigned id, output arb_item rsp);
      wait (m_responses.exists(id));
      rsp = m_responses[id];
      m_responses.delete(id);
    endtask
  endclass

  class arb_sequence;
    string name;
    int prio;
    int unsigned n_items = 3;
    arb_sequencer sqr;
    int unsigned done;

    function new(string name, int prio = 100);
      this.name = name;
      this.prio = prio;
    endfunction

    virtual task body();
      arb_item it, rsp;
      repeat (n_items) begin
        sqr.wait_for_grant(this, prio);
        sqr.busy.get();
        it = new();
        it.owner = this;
        it.payload = $urandom;
        sqr.to_driver.put(it);
        sqr.busy.put();
        sqr.get_response(it.id, rsp);
        done++;
      end
    endtask

    task start(arb_sequencer s);
      sqr = s;
      body();
    endtask
  endclass

  class locking_sequence extends arb_sequence;
    bit use_grab;
    function new(string name, bit use_grab = 0);
      super.new(name, 500);
      this.use_grab = use_grab;
    endfunction
    virtual task body();
      sqr.lock(this, use_grab);
      super.body();
      sqr.unlock(this);
    endtask
  endclass

  // Runs children on two sequencers: first side by side, then one after the other.
  class virtual_seq;
    arb_sequencer bus_a, bus_b;
    arb_sequence kids[$];
    task body();
      arb_sequence a1 = new("a1", 10), a2 = new("a2", 90), b1 = new("b1");
      locking_sequence la = new("la", 1);
      kids = '{a1, a2, b1, la};
      fork
        a1.start(bus_a);
        a2.start(bus_a);
        b1.start(bus_b);
        begin
          #3;
          la.start(bus_a);
        end
      join
      begin : serial
        arb_sequence tail = new("tail");
        tail.n_items = 1;
        tail.start(bus_b);
        kids.push_back(tail);
      end
    endtask
  endclass
endpackage

module tb_vseq_arbitration;
  import arb_pkg::*;

  arb_sequencer bus_a = new("bus_a"), bus_b = new("bus_b");

  task automatic drive(arb_sequencer s, int unsigned latency);
    arb_item it;
    forever begin
      s.to_driver.get(it);
      #(latency);
      s.put_response(it);
    end
  endtask

  initial begin
    virtual_seq vs = new();
    bus_a.mode = ARB_STRICT;
    bus_b.mode = ARB_WEIGHTED;
    vs.bus_a = bus_a;
    vs.bus_b = bus_b;
    fork
      bus_a.arbitrate();
      bus_b.arbitrate();
      drive(bus_a, 2);
      drive(bus_b, 5);
    join_none
    vs.body();
    foreach (vs.kids[i]) $display("%-4s prio %0d: %0d items", vs.kids[i].name, vs.kids[i].prio, vs.kids[i].done);
    disable fork;
    $finish;
  end
endmodule
