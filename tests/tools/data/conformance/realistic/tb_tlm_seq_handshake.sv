// mode: sv2012
// Sequences, a sequencer and a driver of a hand-written kit joined by a request/response
// handshake: items passed through typed mailboxes, grants signalled with events, sequences
// started on a sequencer and arbitrated by prio, responses routed back by id, and
// analysis ports whose implementations are parameterised by the type of the class that
// receives the call; the implementation classes for several write methods of one receiver are
// declared by a macro that pastes a suffix into the class and method names.
`define TSH_IMP_DECL(SFX) \
  class tsh_analysis_imp``SFX #(type T = int, type IMP = int) implements tsh_if_write #(T); \
    local IMP m_imp; \
    function new(IMP imp); m_imp = imp; endfunction \
    virtual function void write(T t); m_imp.write``SFX(t); endfunction \
  endclass

`define TSH_NOTE(msg) $display("%0t [%s] %s", $time, get_name(), msg)

package tsh_pkg;
  typedef class tsh_sequencer;
  typedef class tsh_sequence_base;

  interface class tsh_if_write #(type T = int);
    pure virtual function void write(T t);
  endclass

  class tsh_item;
    static int unsigned next_id;
    int unsigned id;
    int unsigned seq_id;
    rand bit [7:0] cmd;
    rand bit [31:0] arg;
    bit [31:0] rsp;
    function new();
      id = next_id++;
    endfunction
    function tsh_item clone();
      clone = new this;
      clone.id = id;
    endfunction
  endclass

  // Subscribers by connection number, so that one can be taken off again.
  class tsh_analysis_port #(type T = int);
    local tsh_if_write #(T) m_by_id [int unsigned];
    local int unsigned m_next_id = 1;
    function int unsigned connect(tsh_if_write #(T) s);
      m_by_id[m_next_id] = s;
      return m_next_id++;
    endfunction
    function void disconnect(int unsigned id);
      if (m_by_id.exists(id)) m_by_id.delete(id);
    endfunction
    function int unsigned write(T t);
      int unsigned id;
      if (m_by_id.first(id))
        do begin
          m_by_id[id].write(t);
          write++;
        end while (m_by_id.next(id));
    endfunction
    function int size();
      return m_by_id.num();
    endfunction
  endclass

  `TSH_IMP_DECL(_req)
  `TSH_IMP_DECL(_rsp)

  class tsh_sequencer;
    string name;
    local mailbox #(tsh_item) m_req = new(1);
    local mailbox #(tsh_item) m_rsp [int unsigned];
    local semaphore m_lock = new(1);
    local tsh_sequence_base m_waiting [$];
    event grant_ev, item_done_ev;
    tsh_analysis_port #(tsh_item) req_ap = new;

    function new(string name);
      this.name = name;
    endfunction

    function string get_name();
      return name;
    endfunction

    // Arbitration: the waiting sequence with the highest prio gets the next grant.
    task wait_for_grant(tsh_sequence_base s);
      m_waiting.push_back(s);
      forever begin
        int best [$];
        tsh_sequence_base top [$];
        top = m_waiting.max(x) with (x.prio);
        best = m_waiting.find_first_index(w) with (w.prio == top[0].prio);
        if (best.size() && m_waiting[best[0]] == s) break;
        @grant_ev;
      end
      m_lock.get();
      foreach (m_waiting[i])
        if (m_waiting[i] == s) begin
          m_waiting.delete(i);
          break;
        end
    endtask

    task send(tsh_item it);
      if (!m_rsp.exists(it.seq_id)) m_rsp[it.seq_id] = new;
      void'(req_ap.write(it));
      m_req.put(it);
      @item_done_ev;
      m_lock.put();
      ->> grant_ev;
    endtask

    task get_next_item(output tsh_item it);
      m_req.get(it);
    endtask

    function bit try_next_item(output tsh_item it);
      return m_req.try_get(it) > 0;
    endfunction

    function void item_done(tsh_item rsp = null);
      if (rsp != null) void'(m_rsp[rsp.seq_id].try_put(rsp));
      -> item_done_ev;
    endfunction

    task get_response(int unsigned seq_id, output tsh_item rsp);
      m_rsp[seq_id].get(rsp);
    endtask
  endclass

  virtual class tsh_sequence_base;
    static int unsigned next_seq;
    int unsigned seq_id = next_seq++;
    int prio = 100;
    protected tsh_sequencer m_sqr;
    protected string m_name;

    function new(string name);
      m_name = name;
    endfunction

    function string get_name();
      return m_name;
    endfunction

    pure virtual task body();

    task start(tsh_sequencer sqr, int prio = -1);
      m_sqr = sqr;
      if (prio >= 0) this.prio = prio;
      body();
    endtask

    task do_item(tsh_item it, output bit [31:0] rsp);
      tsh_item r;
      it.seq_id = seq_id;
      m_sqr.wait_for_grant(this);
      m_sqr.send(it);
      m_sqr.get_response(seq_id, r);
      rsp = r.rsp;
    endtask
  endclass

  class tsh_rand_seq extends tsh_sequence_base;
    int unsigned count = 3;
    bit [7:0] only_cmd;
    function new(string name = "rand_seq", int unsigned count = 3);
      super.new(name);
      this.count = count;
    endfunction
    virtual task body();
      repeat (count) begin
        tsh_item it = new;
        bit [31:0] r;
        if (!it.randomize() with { only_cmd != 0 -> cmd == only_cmd; }) $error("randomize");
        do_item(it, r);
        `TSH_NOTE($sformatf("cmd %0h -> %0h", it.cmd, r));
      end
    endtask
  endclass

  class tsh_driver;
    tsh_sequencer sqr;
    int unsigned latency = 2;
    function new(tsh_sequencer sqr);
      this.sqr = sqr;
    endfunction
    task run();
      forever begin
        tsh_item it, rsp;
        sqr.get_next_item(it);
        #(latency * 1ns);
        rsp = it.clone();
        rsp.rsp = {it.cmd, it.arg[23:0]} ^ 32'h5a5a_5a5a;
        sqr.item_done(rsp);
      end
    endtask
  endclass

  class tsh_scoreboard;
    tsh_analysis_imp_req #(tsh_item, tsh_scoreboard) req_export;
    tsh_analysis_imp_rsp #(tsh_item, tsh_scoreboard) rsp_export;
    int unsigned n_req, n_rsp;
    bit [7:0] seen_cmds [$];
    function new();
      req_export = new(this);
      rsp_export = new(this);
    endfunction
    function void write_req(tsh_item t);
      n_req++;
      seen_cmds.push_back(t.cmd);
    endfunction
    function void write_rsp(tsh_item t);
      n_rsp++;
    endfunction
  endclass
endpackage

module tsh_tb;
  import tsh_pkg::*;
  initial begin
    tsh_sequencer sqr = new("sqr");
    tsh_driver drv = new(sqr);
    tsh_scoreboard sb = new;
    tsh_rand_seq low = new("low", 4), high = new("high", 2);
    void'(sqr.req_ap.connect(sb.req_export));
    sqr.req_ap.disconnect(sqr.req_ap.connect(sb.rsp_export));
    high.only_cmd = 8'h10;
    fork
      drv.run();
    join_none
    fork
      low.start(sqr, 10);
      #3 high.start(sqr, 200);
    join
    sb.rsp_export.write(null);
    $display("req %0d rsp %0d cmds %p subs %0d", sb.n_req, sb.n_rsp, sb.seen_cmds, sqr.req_ap.size());
    disable fork;
  end
endmodule
