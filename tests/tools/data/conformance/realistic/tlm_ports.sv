// Transaction-level plumbing of a testbench library: port, export and implementation classes
// joined by type parameters, interface classes for the put and get sides, analysis broadcast
// to subscribers, a FIFO channel over a bounded mailbox, an in-order comparator, extern
// constraints and methods of parameterised classes, nested classes, and process control.
package rl_tlm_pkg;
  interface class rl_tlm_put_if #(type T = int);
    pure virtual task put(T t);
    pure virtual function bit try_put(T t);
  endclass

  interface class rl_tlm_get_if #(type T = int);
    pure virtual task get(output T t);
    pure virtual function bit try_get(output T t);
    pure virtual function bit can_get();
  endclass

  interface class rl_tlm_write_if #(type T = int);
    pure virtual function void write(T t);
  endclass

  // An implementation forwards to a method of the component that owns it.
  class rl_tlm_analysis_imp #(type T = int, type IMP = int) implements rl_tlm_write_if #(T);
    local IMP m_imp;
    function new(IMP imp);
      m_imp = imp;
    endfunction
    virtual function void write(T t);
      m_imp.write(t);
    endfunction
  endclass

  class rl_tlm_analysis_port #(type T = int);
    typedef rl_tlm_write_if #(T) if_t;
    protected if_t m_subs [$];
    string m_name;
    function new(string name);
      m_name = name;
    endfunction
    function void connect(if_t sub);
      foreach (m_subs[i])
        if (m_subs[i] == sub) return;
      m_subs.push_back(sub);
    endfunction
    function void write(T t);
      foreach (m_subs[i]) m_subs[i].write(t);
    endfunction
    function int size();
      return m_subs.size();
    endfunction
  endclass

  class rl_tlm_fifo #(type T = int, int DEPTH = 0) implements rl_tlm_put_if #(T), rl_tlm_get_if #(T);
    local mailbox #(T) m_mb;
    local int unsigned m_puts, m_gets;
    event put_ev, get_ev;

    function new();
      m_mb = new(DEPTH);
    endfunction

    extern virtual task put(T t);
    extern virtual function bit try_put(T t);
    extern virtual task get(output T t);
    extern virtual function bit try_get(output T t);
    extern virtual function bit can_get();
    extern function int used();

    function bit is_full();
      return DEPTH != 0 && m_mb.num() >= DEPTH;
    endfunction
  endclass

  task rl_tlm_fifo::put(T t);
    m_mb.put(t);
    m_puts++;
    ->put_ev;
  endtask

  function bit rl_tlm_fifo::try_put(T t);
    if (m_mb.try_put(t) <= 0) return 0;
    m_puts++;
    ->put_ev;
    return 1;
  endfunction

  task rl_tlm_fifo::get(output T t);
    m_mb.get(t);
    m_gets++;
    ->get_ev;
  endtask

  function bit rl_tlm_fifo::try_get(output T t);
    if (m_mb.try_get(t) <= 0) return 0;
    m_gets++;
    return 1;
  endfunction

  function bit rl_tlm_fifo::can_get();
    T peeked;
    return m_mb.try_peek(peeked) > 0;
  endfunction

  function int rl_tlm_fifo::used();
    return m_mb.num();
  endfunction

  class rl_tlm_beat;
    typedef enum bit [1:0] {B_DATA, B_LAST, B_ERR} kind_e;

    // The pieces of a beat's payload; nested so that other packages see it through the beat.
    class lane;
      rand bit [7:0] value;
      bit valid = 1;
    endclass

    rand kind_e kind;
    rand bit [15:0] seq;
    rand lane lanes [4];
    static int unsigned created;

    extern constraint c_kind;
    extern function new();
    extern function bit compare(rl_tlm_beat other);
    extern function string convert2string();

    // Reads a beat back from bytes: the sequence number, then as many lane values as follow.
    function int unsigned unpack(byte unsigned raw []);
      byte unsigned values [];
      int unsigned n = raw.size() > 2 ? raw.size() - 2 : 0;
      if (n > 4) n = 4;
      values = new [n];
      { >> byte {seq, values with [0 +: n]}} = raw;
      foreach (values[i]) lanes[i].value = values[i];
      return n;
    endfunction
  endclass

  constraint rl_tlm_beat::c_kind { kind dist { B_DATA := 8, B_LAST := 1, B_ERR := 1 }; }

  function rl_tlm_beat::new();
    foreach (lanes[i]) lanes[i] = new;
    created++;
  endfunction

  function bit rl_tlm_beat::compare(rl_tlm_beat other);
    if (other == null || kind != other.kind || seq != other.seq) return 0;
    foreach (lanes[i])
      if (lanes[i].value != other.lanes[i].value) return 0;
    return 1;
  endfunction

  function string rl_tlm_beat::convert2string();
    string s = $sformatf("%s #%0d", kind.name(), seq);
    foreach (lanes[i]) s = {s, $sformatf(" %02h", lanes[i].value)};
    return s;
  endfunction

  // Matches what comes out against what went in, in order, keyed by stream.
  class rl_tlm_comparator #(type T = rl_tlm_beat);
    typedef rl_tlm_comparator #(T) this_t;
    rl_tlm_analysis_imp #(T, this_t) before_export, after_export;
    protected T m_expected [string][$];
    int unsigned n_match, mismatches;
    string stream = "main";

    function new();
      before_export = new(this);
      after_export = new(this);
    endfunction

    // Both exports land here; a beat is expected when the queue of its stream is empty.
    function void write(T t);
      if (!m_expected.exists(stream) || m_expected[stream].size() == 0) m_expected[stream].push_back(t);
      else begin
        T exp = m_expected[stream].pop_front();
        if (exp.compare(t)) n_match++;
        else begin
          mismatches++;
          $error("expected %s got %s", exp.convert2string(), t.convert2string());
        end
      end
    endfunction

    function int unsigned pending();
      int unsigned n;
      foreach (m_expected[s]) n += m_expected[s].size();
      return n;
    endfunction
  endclass

  class rl_tlm_producer;
    rl_tlm_put_if #(rl_tlm_beat) out;
    rl_tlm_analysis_port #(rl_tlm_beat) ap;
    int unsigned count = 6;
    function new();
      ap = new("producer.ap");
    endfunction
    task run();
      for (int i = 0; i < count; i++) begin
        rl_tlm_beat b = new;
        if (!b.randomize() with { seq == i; }) $fatal(1, "randomize");
        if (i == 0 && b.unpack('{8'h00, 8'h00, 8'h11, 8'h22}) != 2) $error("unpack");
        ap.write(b);
        out.put(b);
      end
    endtask
  endclass
endpackage

module rl_tlm_top;
  import rl_tlm_pkg::*;

  typedef rl_tlm_fifo #(rl_tlm_beat, 2) fifo_t;

  fifo_t chan;
  rl_tlm_producer prod;
  rl_tlm_comparator #(rl_tlm_beat) cmp;
  semaphore credits;
  process procs [2];
  rl_tlm_beat::lane spare;

  initial begin
    chan = new;
    prod = new;
    cmp = new;
    credits = new(2);
    spare = new;
    prod.out = chan;
    prod.ap.connect(cmp.before_export);
    prod.ap.connect(cmp.before_export);
    fork
      begin
        procs[0] = process::self();
        prod.run();
      end
      begin
        automatic rl_tlm_get_if #(rl_tlm_beat) src = chan;
        procs[1] = process::self();
        forever begin
          rl_tlm_beat b;
          if (!credits.try_get(1)) credits.get(1);
          src.get(b);
          #2 cmp.after_export.write(b);
          credits.put(1);
        end
      end
    join_none
    wait (procs[0] != null && procs[1] != null);
    procs[0].await();
    wait (chan.used() == 0);
    #5;
    if (procs[1].status() inside {process::WAITING, process::SUSPENDED, process::RUNNING}) procs[1].kill();
    $display("%s subs=%0d n_match=%0d mismatches=%0d pending=%0d beats=%0d", $typename(chan), prod.ap.size(),
             cmp.n_match, cmp.mismatches, cmp.pending(), rl_tlm_beat::created);
    $finish;
  end
endmodule
