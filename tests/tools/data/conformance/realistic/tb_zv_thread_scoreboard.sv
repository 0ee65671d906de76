// mode: sv2009
// A threaded scoreboard: producers and consumers joined by typed mailboxes with bounded depth,
// try_put and try_get polling with back-off, peek to look ahead without taking, a semaphore
// handing out several credits at a time, per-thread random stability through std::process
// srandom and saved random states, a watchdog that kills the threads it started, a token
// bucket whose tokens a refill thread puts back into a semaphore, and a broadcaster copying
// each item to the mailboxes of several subscribers.
package zvt_pkg;
  class zvt_txn;
    int unsigned id;
    int unsigned src;
    bit [31:0] payload;
    function new(int unsigned id, int unsigned src, bit [31:0] payload);
      this.id = id; this.src = src; this.payload = payload;
    endfunction
  endclass

  class zvt_pool;
    local semaphore m_credits;
    local int unsigned m_total;
    function new(int unsigned credits);
      m_total = credits;
      m_credits = new(credits);
    endfunction
    task take(int unsigned n); m_credits.get(n); endtask
    function bit try_take(int unsigned n); return m_credits.try_get(n) != 0; endfunction
    function void give(int unsigned n); m_credits.put(n); endfunction
    function int unsigned total(); return m_total; endfunction
  endclass

  class zvt_scoreboard;
    mailbox #(zvt_txn) expected = new(16);
    mailbox #(zvt_txn) actual = new(16);
    int unsigned matched, mismatched, reordered;
    zvt_txn held [$];

    task check_one();
      zvt_txn exp, act;
      actual.get(act);
      expected.peek(exp);
      if (exp.id == act.id) begin
        void'(expected.try_get(exp));
        if (exp.payload == act.payload) matched++;
        else mismatched++;
      end else begin
        held.push_back(act);
        reordered++;
      end
      // Held entries that are now in order leave the holding queue.
      while (held.size() > 0 && expected.try_peek(exp) && exp.id == held[0].id) begin
        void'(expected.try_get(exp));
        if (exp.payload == held[0].payload) matched++;
        else mismatched++;
        void'(held.pop_front());
      end
    endtask
  endclass

  class zvt_producer;
    int unsigned src;
    int unsigned count;
    zvt_pool credits;
    zvt_scoreboard sb;
    mailbox #(zvt_txn) to_dut;
    string rand_state;
    function new(int unsigned src, int unsigned count, zvt_pool credits, zvt_scoreboard sb,
                 mailbox #(zvt_txn) to_dut);
      this.src = src; this.count = count; this.credits = credits; this.sb = sb; this.to_dut = to_dut;
    endfunction
    task run();
      process self = process::self();
      self.srandom(src * 97 + 1);
      rand_state = self.get_randstate();
      for (int unsigned i = 0; i < count; i++) begin
        zvt_txn t = new(src * 1000 + i, src, $urandom());
        int unsigned need = 1 + (i % 3);
        if (!credits.try_take(need)) credits.take(need);
        sb.expected.put(t);
        while (!to_dut.try_put(t)) #1;
        credits.give(need);
      end
    endtask
    function void replay_randoms();
      process::self().set_randstate(rand_state);
    endfunction
  endclass

  // At most 'burst' items at once; a token comes back every 'period' time units.
  class zvt_rate_limiter;
    local semaphore m_tokens;
    local int unsigned m_burst, m_out;
    time period;
    function new(int unsigned burst, time period);
      m_burst = burst;
      this.period = period;
      m_tokens = new(burst);
    endfunction
    task acquire();
      m_tokens.get(1);
      m_out++;
    endtask
    task refill_forever();
      forever begin
        #(period);
        if (m_out > 0) begin
          m_out--;
          m_tokens.put(1);
        end
      end
    endtask
    function int unsigned in_use(); return m_out; endfunction
  endclass

  class zvt_broadcaster;
    mailbox #(zvt_txn) subscribers [string];
    int unsigned dropped;
    function mailbox #(zvt_txn) subscribe(string name, int unsigned depth = 0);
      subscribers[name] = new(depth);
      return subscribers[name];
    endfunction
    function void publish(zvt_txn t);
      foreach (subscribers[name])
        if (!subscribers[name].try_put(t)) dropped++;
    endfunction
  endclass
endpackage

module zvt_tb;
  import zvt_pkg::*;
  mailbox #(zvt_txn) to_dut = new(4);
  zvt_scoreboard sb = new;
  zvt_pool credits = new(4);
  zvt_producer producers [2];
  process threads [$];
  bit done;

  // A pass-through model that sometimes swaps two neighbours.
  task automatic dut_model();
    zvt_txn a, b;
    forever begin
      to_dut.get(a);
      if (to_dut.try_get(b) && a.id % 5 == 0) begin
        sb.actual.put(b);
        sb.actual.put(a);
      end else begin
        sb.actual.put(a);
        if (b != null) sb.actual.put(b);
      end
      b = null;
      #1;
    end
  endtask

  initial begin
    foreach (producers[i]) producers[i] = new(i, 10, credits, sb, to_dut);
    fork
      begin threads.push_back(process::self()); dut_model(); end
      begin threads.push_back(process::self()); forever sb.check_one(); end
    join_none
    fork
      producers[0].run();
      producers[1].run();
    join
    fork : watchdog
      wait (sb.matched + sb.mismatched >= 20);
      #1000 $display("watchdog: %0d checked", sb.matched + sb.mismatched);
    join_any
    disable watchdog;
    foreach (threads[i]) if (threads[i].status() != process::FINISHED) threads[i].kill();
    $display("matched %0d mismatched %0d reordered %0d held %0d mailbox %0d",
             sb.matched, sb.mismatched, sb.reordered, sb.held.size(), sb.expected.num());
    begin
      zvt_rate_limiter lim = new(2, 5);
      zvt_broadcaster bc = new;
      mailbox #(zvt_txn) slow = bc.subscribe("slow", 1), fast = bc.subscribe("fast");
      zvt_txn got;
      fork lim.refill_forever(); join_none
      for (int unsigned i = 0; i < 4; i++) begin
        automatic zvt_txn t = new(9000 + i, 9, i);
        lim.acquire();
        bc.publish(t);
      end
      while (fast.try_get(got)) ;
      $display("dropped %0d, slow holds %0d, %0d tokens out", bc.dropped, slow.num(), lim.in_use());
      disable fork;
    end
    done = 1;
  end
endmodule
