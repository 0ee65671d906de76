// A small component framework: components in a tree with build, connect and run phases,
// objections counted under a semaphore, a static registry creating components by name,
// typed ports over parameterised mailboxes, an event pool, ordered phase events checked
// with wait_order, and threads spawned per component and ended through process handles.
package pcx_pkg;
  typedef class pcx_component;

  class pcx_objection;
    local int count;
    local semaphore guard = new(1);
    event all_dropped;
    task raise(int n = 1);
      guard.get();
      count += n;
      guard.put();
    endtask
    task drop(int n = 1);
      guard.get();
      count -= n;
      if (count <= 0) ->> all_dropped;
      guard.put();
    endtask
    function int pending(); return count; endfunction
  endclass

  class pcx_event_pool;
    local event pool [string];
    function event get(string name);
      if (!pool.exists(name)) begin
        event fresh;
        pool[name] = fresh;
      end
      return pool[name];
    endfunction
  endclass

  class pcx_port #(type T = int);
    mailbox #(T) link;
    function void connect(pcx_port #(T) other);
      if (other.link == null) other.link = new();
      link = other.link;
    endfunction
    task put(T v); link.put(v); endtask
    task get(output T v); link.get(v); endtask
    function bit try_get(output T v); return link.try_get(v) > 0; endfunction
  endclass

  virtual class pcx_component;
    string name;
    pcx_component parent;
    pcx_component children [$];
    static pcx_objection objection = new();
    static pcx_event_pool events = new();
    protected process threads [$];

    function new(string name, pcx_component parent = null);
      this.name = name;
      this.parent = parent;
      if (parent != null) parent.children.push_back(this);
    endfunction

    function string full_name();
      return parent == null ? name : {parent.full_name(), ".", name};
    endfunction

    virtual function void build(); endfunction
    virtual function void connect(); endfunction
    pure virtual task run();

    function void build_all();
      build();
      foreach (children[i]) children[i].build_all();
    endfunction

    function void connect_all();
      foreach (children[i]) children[i].connect_all();
      connect();
    endfunction

    task run_all();
      foreach (children[i]) begin
        automatic pcx_component c = children[i];
        fork
          begin
            c.threads.push_back(process::self());
            c.run_all();
          end
        join_none
      end
      run();
    endtask

    function void kill_all();
      foreach (children[i]) children[i].kill_all();
      foreach (threads[i]) if (threads[i].status() inside {process::RUNNING, process::WAITING, process::SUSPENDED}) threads[i].kill();
    endfunction
  endclass

  typedef pcx_component pcx_maker_fn;

  class pcx_registry;
    static string known [$];
    static function void add(string type_name);
      known.push_back(type_name);
    endfunction
  endclass

  class pcx_producer extends pcx_component;
    pcx_port #(int) out = new();
    int unsigned count = 5;
    function new(string name, pcx_component parent = null); super.new(name, parent); endfunction
    virtual task run();
      event produced;
      objection.raise();
      for (int i = 0; i < count; i++) begin
        #2 out.put(i * i);
      end
      produced = events.get("produced");
      ->> produced;
      objection.drop();
    endtask
  endclass

  class pcx_consumer extends pcx_component;
    pcx_port #(int) in = new();
    int total;
    function new(string name, pcx_component parent = null); super.new(name, parent); endfunction
    virtual task run();
      int v;
      event hit;
      forever begin
        in.get(v);
        total += v;
        if (total > 20) begin
          hit = events.get("threshold");
          -> hit;
        end
      end
    endtask
  endclass

  class pcx_env extends pcx_component;
    pcx_producer prod;
    pcx_consumer cons;
    function new(string name, pcx_component parent = null); super.new(name, parent); endfunction
    virtual function void build();
      prod = new("prod", this);
      cons = new("cons", this);
      pcx_registry::add("pcx_producer");
      pcx_registry::add("pcx_consumer");
    endfunction
    virtual function void connect();
      prod.out.connect(cons.in);
    endfunction
    virtual task run();
      event started = events.get("started");
      -> started;
    endtask
  endclass
endpackage

module tb_s42_component_phases;
  import pcx_pkg::*;
  pcx_env env;
  event phase_build, phase_connect, phase_run, phase_end;
  bit order_ok;

  initial begin
    env = new("env");
    -> phase_build;
    env.build_all();
    #0 -> phase_connect;
    env.connect_all();
    #0 -> phase_run;
    fork
      env.run_all();
    join_none
    #1;
    if (pcx_component::objection.pending() > 0) @(pcx_component::objection.all_dropped);
    #5 -> phase_end;
    env.kill_all();
    disable fork;
    $display("%s total %0d known %0d", env.cons.full_name(), env.cons.total, pcx_registry::known.size());
    $finish;
  end

  initial begin
    wait_order (phase_build, phase_connect, phase_run, phase_end) order_ok = 1;
    else $error("phases out of order");
  end

  initial begin
    event th;
    #1 th = pcx_component::events.get("threshold");
    fork
      @(th) $display("threshold at %0t", $time);
      #100;
    join_any
  end
endmodule
