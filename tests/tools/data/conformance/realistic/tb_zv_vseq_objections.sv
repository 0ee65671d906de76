// mode: sv2012
// Virtual sequences over two agents: an objection counter that ends the run phase when it
// drops to zero after a drain time, sequencer locking through semaphores with priority grabs,
// a virtual sequence that picks its sub-sequences with randsequence and randcase, threads kept
// in a process queue and killed on abort, and a configuration singleton with string-keyed
// knobs read through $value$plusargs-style defaults.
package zvv_pkg;
  class zvv_objection;
    local static zvv_objection m_inst;
    local int m_count;
    local string m_owners [$];
    event all_dropped;
    time drain = 10;
    local function new(); endfunction
    static function zvv_objection get();
      if (m_inst == null) m_inst = new;
      return m_inst;
    endfunction
    function void raise(string who, int n = 1);
      m_count += n;
      repeat (n) m_owners.push_back(who);
    endfunction
    task drop(string who, int n = 1);
      int idx [$];
      repeat (n) begin
        idx = m_owners.find_first_index(o) with (o == who);
        if (idx.size()) m_owners.delete(idx[0]);
      end
      m_count -= n;
      if (m_count <= 0) begin
        #(drain);
        if (m_count <= 0) -> all_dropped;
      end
    endtask
    function int count(); return m_count; endfunction
  endclass

  class zvv_config;
    local static zvv_config m_inst;
    local int m_knobs [string];
    static function zvv_config get();
      if (m_inst == null) m_inst = new;
      return m_inst;
    endfunction
    function void set(string k, int v); m_knobs[k] = v; endfunction
    function int get_int(string k, int dflt = 0);
      int plusarg;
      if ($value$plusargs({k, "=%d"}, plusarg)) return plusarg;
      return m_knobs.exists(k) ? m_knobs[k] : dflt;
    endfunction
  endclass

  class zvv_sequencer;
    string name;
    local semaphore m_lock = new(1);
    local bit m_grabbed;
    int unsigned items;
    function new(string name); this.name = name; endfunction
    task lock(); m_lock.get(); endtask
    task grab();
      m_grabbed = 1;
      m_lock.get();
    endtask
    function void unlock();
      m_grabbed = 0;
      m_lock.put();
    endfunction
    function bit is_grabbed(); return m_grabbed; endfunction
    task send(int unsigned n);
      repeat (n) begin
        #1 items++;
      end
    endtask
  endclass

  virtual class zvv_seq_base;
    protected string m_name;
    function new(string name); m_name = name; endfunction
    pure virtual task body();
    task start();
      zvv_objection::get().raise(m_name);
      body();
      zvv_objection::get().drop(m_name);
    endtask
  endclass

  class zvv_burst extends zvv_seq_base;
    zvv_sequencer sqr;
    rand int unsigned len;
    constraint c_len { len inside {[1:8]}; }
    function new(string name, zvv_sequencer sqr);
      super.new(name);
      this.sqr = sqr;
    endfunction
    virtual task body();
      sqr.lock();
      sqr.send(len);
      sqr.unlock();
    endtask
  endclass

  class zvv_urgent extends zvv_seq_base;
    zvv_sequencer sqr;
    function new(string name, zvv_sequencer sqr); super.new(name); this.sqr = sqr; endfunction
    virtual task body();
      sqr.grab();
      sqr.send(1);
      sqr.unlock();
    endtask
  endclass

  class zvv_virtual_seq extends zvv_seq_base;
    zvv_sequencer a, b;
    process threads [$];
    int unsigned rounds;
    function new(string name, zvv_sequencer a, zvv_sequencer b);
      super.new(name);
      this.a = a;
      this.b = b;
      rounds = zvv_config::get().get_int("rounds", 2);
    endfunction
    local task run_burst(zvv_sequencer s, string tag);
      zvv_burst seq = new({m_name, ".", tag}, s);
      if (!seq.randomize() with { len <= local::rounds * 2; }) $error("burst randomize");
      seq.start();
    endtask
    local task spawn(zvv_sequencer s, string tag);
      fork
        begin
          threads.push_back(process::self());
          run_burst(s, tag);
        end
      join_none
    endtask
    virtual task body();
      repeat (rounds) begin
        randsequence (round)
          round : both | only_a := 2 | only_b;
          both : { spawn(a, "a"); spawn(b, "b"); };
          only_a : { spawn(a, "a"); } urgent;
          only_b : { spawn(b, "b"); };
          urgent : { zvv_urgent u = new({m_name, ".urgent"}, a); u.start(); };
        endsequence
        randcase
          1: #2;
          zvv_config::get().get_int("slow", 0): #20;
        endcase
      end
      wait fork;
    endtask
    function void abort();
      foreach (threads[i]) if (threads[i] != null && threads[i].status() != process::FINISHED) threads[i].kill();
      threads.delete();
    endfunction
  endclass
endpackage

module zvv_tb;
  import zvv_pkg::*;
  zvv_sequencer sa = new("sa"), sb = new("sb");
  zvv_virtual_seq vseq;
  initial begin
    zvv_config::get().set("rounds", 3);
    zvv_objection::get().drain = 5;
    vseq = new("vseq", sa, sb);
    fork
      vseq.start();
    join_none
    fork : run_phase
      @(zvv_objection::get().all_dropped);
      #1000 begin
        $warning("timeout with %0d objections", zvv_objection::get().count());
        vseq.abort();
      end
    join_any
    disable run_phase;
    $display("sa %0d items, sb %0d items", sa.items, sb.items);
  end
endmodule
