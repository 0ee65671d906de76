// A class-based test environment of the kind shipped next to a design: a small object base
// with parameterised components, pure virtual hooks implemented by derived classes, methods
// declared extern and defined out of block, static counters and a registry, forward class
// typedefs, interface classes implemented by several classes, mailboxes and semaphores
// between a generator, a driver and a scoreboard, and threads started with fork, waited for
// and stopped through process handles and disable fork.
package te_pkg;
  typedef class te_component;
  typedef class te_scoreboard;

  typedef enum bit [1:0] {TE_READ, TE_WRITE, TE_IDLE} te_kind_e;

  interface class te_printable;
    pure virtual function string sprint();
  endclass

  interface class te_comparable #(type T = int);
    pure virtual function bit compare(T other);
  endclass

  virtual class te_object implements te_printable;
    local static int unsigned m_next_id;
    protected int unsigned m_id;
    protected string m_name;

    function new(string name = "");
      m_name = name;
      m_id = m_next_id++;
    endfunction

    function string get_name();
      return m_name;
    endfunction

    function int unsigned get_id();
      return this.m_id;
    endfunction

    static function int unsigned count();
      return m_next_id;
    endfunction

    pure virtual function string type_name();

    virtual function string sprint();
      return $sformatf("%s(%0d) %s", type_name(), m_id, m_name);
    endfunction
  endclass

  class te_item extends te_object implements te_comparable #(te_item);
    te_kind_e kind;
    bit [31:0] addr;
    bit [31:0] data;
    int unsigned delay;

    function new(string name = "te_item");
      super.new(name);
    endfunction

    virtual function string type_name();
      return "te_item";
    endfunction

    virtual function bit compare(te_item other);
      if (other == null) return 0;
      return kind == other.kind && addr == other.addr && data == other.data;
    endfunction

    virtual function string sprint();
      return {super.sprint(), $sformatf(" %s @%h = %h", kind.name(), addr, data)};
    endfunction

    extern function te_item clone();
  endclass

  function te_item te_item::clone();
    te_item c = new(m_name);
    c.kind = kind;
    c.addr = addr;
    c.data = data;
    c.delay = delay;
    return c;
  endfunction

  virtual class te_component extends te_object;
    protected te_component m_parent;
    protected te_component m_children[string];
    static te_component registry[$];

    function new(string name, te_component parent);
      super.new(name);
      m_parent = parent;
      if (parent != null) parent.m_children[name] = this;
      registry.push_back(this);
    endfunction

    function string full_name();
      if (m_parent == null) return m_name;
      return {m_parent.full_name(), ".", m_name};
    endfunction

    virtual task run();
    endtask

    virtual function void report();
      string key;
      if (m_children.first(key))
        do m_children[key].report();
        while (m_children.next(key));
    endfunction

    extern virtual function void build();
  endclass

  function void te_component::build();
    foreach (m_children[k]) m_children[k].build();
  endfunction

  class te_channel #(type T = te_item, int DEPTH = 4);
    local mailbox #(T) m_box;
    local semaphore m_lock;
    int unsigned puts, gets;

    function new();
      m_box = new(DEPTH);
      m_lock = new(1);
    endfunction

    task put(T t);
      m_lock.get(1);
      m_box.put(t);
      puts++;
      m_lock.put(1);
    endtask

    task get(output T t);
      m_box.get(t);
      gets++;
    endtask

    function bit try_get(output T t);
      if (m_box.try_get(t) > 0) begin
        gets++;
        return 1;
      end
      return 0;
    endfunction

    function int size();
      return m_box.num();
    endfunction
  endclass

  class te_generator extends te_component;
    te_channel #(te_item, 8) out;
    int unsigned count = 10;
    event done;

    function new(string name, te_component parent);
      super.new(name, parent);
    endfunction

    virtual function string type_name();
      return "te_generator";
    endfunction

    virtual task run();
      for (int i = 0; i < count; i++) begin
        te_item t = new($sformatf("item%0d", i));
        t.kind = i % 3 == 0 ? TE_READ : TE_WRITE;
        t.addr = i * 4;
        t.data = {16'hbeef, i[15:0]};
        out.put(t);
      end
      ->done;
    endtask
  endclass

  class te_scoreboard extends te_component;
    protected te_item m_expect[$];
    protected int unsigned m_matches, m_mismatches;
    int m_by_addr[bit [31:0]];

    function new(string name, te_component parent);
      super.new(name, parent);
    endfunction

    virtual function string type_name();
      return "te_scoreboard";
    endfunction

    function void expect_item(te_item t);
      m_expect.push_back(t.clone());
      m_by_addr[t.addr]++;
    endfunction

    function void observe(te_item t);
      te_item e;
      int idx[$];
      idx = m_expect.find_first_index(x) with (x.addr == t.addr);
      if (idx.size() == 0) begin
        m_mismatches++;
        return;
      end
      e = m_expect[idx[0]];
      m_expect.delete(idx[0]);
      if (e.compare(t)) m_matches++;
      else m_mismatches++;
      if (m_by_addr.exists(t.addr) && --m_by_addr[t.addr] == 0) m_by_addr.delete(t.addr);
    endfunction

    virtual function void report();
      $display("%s: %0d matches, %0d mismatches, %0d pending", full_name(), m_matches, m_mismatches,
               m_expect.size());
      super.report();
    endfunction
  endclass

  class te_driver extends te_component;
    te_channel #(te_item, 8) in;
    te_scoreboard sb;
    local process m_threads[$];

    function new(string name, te_component parent);
      super.new(name, parent);
    endfunction

    virtual function string type_name();
      return "te_driver";
    endfunction

    virtual task run();
      fork
        begin : drive
          te_item t;
          forever begin
            in.get(t);
            #(t.delay);
            sb.expect_item(t);
            sb.observe(t);
          end
        end
        begin : watchdog
          m_threads.push_back(process::self());
          #1000;
          $display("%s: watchdog expired", full_name());
        end
      join_any
      disable fork;
    endtask

    function void kill_all();
      foreach (m_threads[i])
        if (m_threads[i] != null && m_threads[i].status() != process::FINISHED) m_threads[i].kill();
    endfunction
  endclass

  class te_env extends te_component;
    te_generator gen;
    te_driver drv;
    te_scoreboard sb;
    te_channel #(te_item, 8) chan;

    function new(string name = "env", te_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function string type_name();
      return "te_env";
    endfunction

    virtual function void build();
      chan = new();
      gen = new("gen", this);
      drv = new("drv", this);
      sb = new("sb", this);
      gen.out = chan;
      drv.in = chan;
      drv.sb = sb;
      super.build();
    endfunction

    virtual task run();
      fork
        gen.run();
        drv.run();
      join_none
      @(gen.done);
      wait (chan.size() == 0);
      #10;
      drv.kill_all();
    endtask
  endclass
endpackage

module te_top;
  import te_pkg::*;
  te_env env;
  te_printable things[$];

  initial begin
    env = new();
    env.build();
    things.push_back(env);
    env.gen.count = 6;
    fork
      env.run();
    join
    wait fork;
    env.report();
    foreach (things[i]) $display("%s", things[i].sprint());
    $display("%0d objects, %0d components", te_object::count(), te_component::registry.size());
    $finish;
  end
endmodule
