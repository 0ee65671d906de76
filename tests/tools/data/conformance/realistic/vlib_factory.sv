// A small verification class library of the kind testbench frameworks ship: a factory with
// type registries reached through a per-class type_id typedef, overrides by name, a typed
// configuration database, callbacks kept in static queues, components with phases defined
// out of class, objections counted with events, and a reporter using string methods.
`define RL_VL_OBJECT_UTILS(T) \
  typedef rl_vl_registry #(T, `"T`") type_id; \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function string get_type_name(); \
    return `"T`"; \
  endfunction

`define RL_VL_INFO(ID, MSG) \
  rl_vl_report::get().emit(rl_vl_report::INFO, ID, MSG, `__FILE__, `__LINE__)

// A note with defaults that hold commas inside calls and quotes.
`define RL_VL_NOTE(MSG, ID = "note,vl", SEV = rl_vl_report::INFO, TAG = $sformatf("[%s:%0d]", "vl", 0)) \
  rl_vl_report::get().emit(SEV, ID, {TAG, " ", MSG})

package rl_vl_pkg;
  typedef class rl_vl_object;
  typedef class rl_vl_component;
  typedef class rl_vl_factory;

  // Reporter: counts by severity, formats ids, filters by verbosity.
  class rl_vl_report;
    typedef enum int {INFO, WARNING, ERROR, FATAL} severity_e;
    local static rl_vl_report m_inst;
    protected int unsigned m_counts [severity_e];
    int verbosity = 100;
    string m_muted [$];

    static function rl_vl_report get();
      if (m_inst == null) m_inst = new;
      return m_inst;
    endfunction

    function void emit(severity_e sev, string id, string msg, string file = "", int line = 0);
      string tag = id.toupper();
      foreach (m_muted[i])
        if (m_muted[i].icompare(id) == 0) return;
      if (!m_counts.exists(sev)) m_counts[sev] = 0;
      m_counts[sev]++;
      if (tag.len() > 12) tag = tag.substr(0, 11);
      $display("%s [%s] %s (%s:%0d)", sev.name(), tag, msg, file, line);
      if (sev == FATAL) $finish;
    endfunction

    function int unsigned count(severity_e sev);
      return m_counts.exists(sev) ? m_counts[sev] : 0;
    endfunction
  endclass

  virtual class rl_vl_object;
    local static int unsigned m_inst_count;
    protected string m_name;
    local int unsigned m_inst_id;

    function new(string name = "");
      m_name = name;
      m_inst_id = m_inst_count++;
    endfunction
    function string get_name();
      return m_name;
    endfunction
    function int unsigned get_inst_id();
      return m_inst_id;
    endfunction
    pure virtual function string get_type_name();
    virtual function string convert2string();
      return {get_type_name(), ":", m_name};
    endfunction
    virtual function void do_copy(rl_vl_object rhs);
    endfunction
    function void copy(rl_vl_object rhs);
      if (rhs != null) do_copy(rhs);
    endfunction
  endclass

  // What the factory keeps for each registered type.
  virtual class rl_vl_wrapper;
    pure virtual function rl_vl_object create_object(string name = "");
    pure virtual function string get_type_name();
  endclass

  class rl_vl_factory;
    local static rl_vl_factory m_inst;
    protected rl_vl_wrapper m_types [string];
    protected string m_overrides [string];

    static function rl_vl_factory get();
      if (m_inst == null) m_inst = new;
      return m_inst;
    endfunction

    function void register(rl_vl_wrapper w);
      m_types[w.get_type_name()] = w;
    endfunction

    function void set_type_override(string original, string replacement);
      m_overrides[original] = replacement;
    endfunction

    // Follows overrides to their end, stopping on a cycle.
    function string resolve(string type_name);
      string t = type_name;
      int hops = 0;
      while (m_overrides.exists(t) && hops < m_overrides.num()) begin
        t = m_overrides[t];
        hops++;
      end
      return t;
    endfunction

    function rl_vl_object create_by_name(string type_name, string name);
      string t = resolve(type_name);
      if (!m_types.exists(t)) return null;
      return m_types[t].create_object(name);
    endfunction

    function void print();
      string key;
      if (m_types.first(key))
        do $display("  %s%s", key, m_overrides.exists(key) ? {" -> ", m_overrides[key]} : "");
        while (m_types.next(key));
    endfunction
  endclass

  class rl_vl_registry #(type T = rl_vl_object, string TNAME = "<unknown>") extends rl_vl_wrapper;
    typedef rl_vl_registry #(T, TNAME) this_type;
    local static this_type m_me = get();

    static function this_type get();
      if (m_me == null) begin
        m_me = new;
        rl_vl_factory::get().register(m_me);
      end
      return m_me;
    endfunction

    virtual function rl_vl_object create_object(string name = "");
      T obj;
      obj = new(name);
      return obj;
    endfunction

    virtual function string get_type_name();
      return TNAME;
    endfunction

    static function T create(string name = "");
      rl_vl_object o = rl_vl_factory::get().create_by_name(TNAME, name);
      T t;
      if (!$cast(t, o)) begin
        rl_vl_report::get().emit(rl_vl_report::ERROR, "FACTORY", $sformatf("cannot make %s", TNAME));
        return null;
      end
      return t;
    endfunction
  endclass

  // A typed configuration store keyed by a path, with glob matching at lookup.
  class rl_vl_config_db #(type T = int);
    local static T m_db [string];
    static function void set(string path, T value);
      m_db[path] = value;
    endfunction
    static function bit get(string path, output T value);
      foreach (m_db[key])
        if (key == path || (key.getc(key.len() - 1) == "*" && key.substr(0, key.len() - 2) == path.substr(0, key.len() - 2))) begin
          value = m_db[key];
          return 1;
        end
      return 0;
    endfunction
  endclass

  virtual class rl_vl_callback extends rl_vl_object;
    bit m_enabled = 1;
    function new(string name = "cb");
      super.new(name);
    endfunction
    function void callback_mode(bit on);
      m_enabled = on;
    endfunction
  endclass

  class rl_vl_callbacks #(type T = rl_vl_object, type CB = rl_vl_callback);
    static CB m_pool [T][$];
    static function void add(T obj, CB cb, bit append = 1);
      if (append) m_pool[obj].push_back(cb);
      else m_pool[obj].push_front(cb);
    endfunction
    static function void delete(T obj, CB cb);
      int idx [$];
      if (!m_pool.exists(obj)) return;
      idx = m_pool[obj].find_first_index(c) with (c == cb);
      if (idx.size() != 0) m_pool[obj].delete(idx[0]);
    endfunction
    static function int count(T obj);
      return m_pool.exists(obj) ? m_pool[obj].size() : 0;
    endfunction
  endclass

  class rl_vl_component extends rl_vl_object;
    `RL_VL_OBJECT_UTILS(rl_vl_component)
    protected rl_vl_component m_parent;
    protected rl_vl_component m_children [string];
    static protected int m_objections;
    static event m_all_dropped;

    function new(string name = "", rl_vl_component parent = null);
      super.new(name);
      m_parent = parent;
      if (parent != null) parent.m_children[name] = this;
    endfunction

    extern function string get_full_name();
    extern virtual function void build_phase();
    extern virtual function void connect_phase();
    extern virtual task run_phase();
    extern function void raise_objection(int count = 1);
    extern function void drop_objection(int count = 1);
    extern static task wait_for_objections();

    // Top-down for build, bottom-up for connect, in parallel for run.
    function void do_build();
      build_phase();
      foreach (m_children[n]) m_children[n].do_build();
    endfunction
    function void do_connect();
      foreach (m_children[n]) m_children[n].do_connect();
      connect_phase();
    endfunction
    task do_run();
      foreach (m_children[n]) begin
        automatic rl_vl_component c = m_children[n];
        fork
          c.do_run();
        join_none
      end
      run_phase();
    endtask
  endclass

  function string rl_vl_component::get_full_name();
    if (m_parent == null || m_parent.get_name() == "") return m_name;
    return {m_parent.get_full_name(), ".", m_name};
  endfunction

  function void rl_vl_component::build_phase();
  endfunction

  function void rl_vl_component::connect_phase();
  endfunction

  task rl_vl_component::run_phase();
  endtask

  function void rl_vl_component::raise_objection(int count = 1);
    m_objections += count;
  endfunction

  function void rl_vl_component::drop_objection(int count = 1);
    m_objections -= count;
    if (m_objections <= 0) ->m_all_dropped;
  endfunction

  task rl_vl_component::wait_for_objections();
    if (m_objections > 0) @m_all_dropped;
  endtask
endpackage

package rl_vl_env_pkg;
  import rl_vl_pkg::*;

  class rl_vl_item extends rl_vl_object;
    `RL_VL_OBJECT_UTILS(rl_vl_item)
    rand bit [7:0] addr;
    rand byte unsigned data [];
    constraint c_len { data.size() inside {[1:4]}; }
    function new(string name = "item");
      super.new(name);
    endfunction
    virtual function void do_copy(rl_vl_object rhs);
      rl_vl_item that;
      if (!$cast(that, rhs)) return;
      addr = that.addr;
      data = new [that.data.size()] (that.data);
    endfunction
    virtual function string convert2string();
      string s;
      s.itoa(data.size());
      return {super.convert2string(), " @", $sformatf("%02h", addr), " n=", s};
    endfunction
  endclass

  class rl_vl_short_item extends rl_vl_item;
    `RL_VL_OBJECT_UTILS(rl_vl_short_item)
    constraint c_short { data.size() == 1; }
    function new(string name = "short");
      super.new(name);
    endfunction
  endclass

  virtual class rl_vl_driver_cb extends rl_vl_callback;
    function new(string name = "drv_cb");
      super.new(name);
    endfunction
    pure virtual task pre_drive(rl_vl_item it);
  endclass

  class rl_vl_delay_cb extends rl_vl_driver_cb;
    int unsigned delay_ns;
    function new(int unsigned d = 1);
      super.new("delay");
      delay_ns = d;
    endfunction
    virtual task pre_drive(rl_vl_item it);
      #(delay_ns);
    endtask
    virtual function string get_type_name();
      return "rl_vl_delay_cb";
    endfunction
  endclass

  class rl_vl_driver extends rl_vl_component;
    `RL_VL_OBJECT_UTILS(rl_vl_driver)
    typedef rl_vl_callbacks #(rl_vl_driver, rl_vl_driver_cb) cbs_t;
    mailbox #(rl_vl_item) m_req;
    local semaphore m_bus_lock;
    int unsigned m_sent;

    function new(string name = "driver", rl_vl_component parent = null);
      super.new(name, parent);
    endfunction
    extern virtual function void build_phase();
    extern virtual task run_phase();
    extern protected task drive(rl_vl_item it);
  endclass

  function void rl_vl_driver::build_phase();
    int depth;
    if (!rl_vl_config_db #(int)::get({get_full_name(), ".depth"}, depth)) depth = 4;
    m_req = new(depth);
    m_bus_lock = new(1);
  endfunction

  task rl_vl_driver::run_phase();
    rl_vl_item it;
    rl_vl_driver_cb cbs [$];
    forever begin
      m_req.get(it);
      cbs.delete();
      if (cbs_t::m_pool.exists(this)) cbs = cbs_t::m_pool[this];
      foreach (cbs[i])
        if (cbs[i].m_enabled) cbs[i].pre_drive(it);
      m_bus_lock.get();
      drive(it);
      m_bus_lock.put();
    end
  endtask

  task rl_vl_driver::drive(rl_vl_item it);
    foreach (it.data[i]) #1;
    m_sent++;
    `RL_VL_INFO("drv", it.convert2string());
  endtask

  class rl_vl_env extends rl_vl_component;
    `RL_VL_OBJECT_UTILS(rl_vl_env)
    rl_vl_driver drv;
    int unsigned n_items = 5;

    function new(string name = "env", rl_vl_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase();
      drv = new("drv", this);
    endfunction

    virtual task run_phase();
      process workers [$];
      raise_objection();
      for (int i = 0; i < n_items; i++) begin
        fork
          automatic int k = i;
          begin
            rl_vl_item it = rl_vl_item::type_id::create($sformatf("it%0d", k));
            workers.push_back(process::self());
            if (it != null && it.randomize() with { addr < 8'h80; }) drv.m_req.put(it);
          end
        join_none
      end
      wait fork;
      fork
        begin
          #50;
          rl_vl_report::get().emit(rl_vl_report::WARNING, "env", "timeout");
        end
        wait (drv.m_sent == n_items);
      join_any
      disable fork;
      foreach (workers[i])
        if (workers[i].status() != process::FINISHED) workers[i].kill();
      drop_objection();
    endtask
  endclass
endpackage

module rl_vl_top;
  import rl_vl_pkg::*;
  import rl_vl_env_pkg::*;

  rl_vl_env env;
  rl_vl_delay_cb dly;
  int keyed_by_int [int];
  string names [$];

  initial begin
    rl_vl_config_db #(int)::set("env.drv.depth", 2);
    rl_vl_config_db #(string)::set("env.*", "any");
    rl_vl_factory::get().set_type_override("rl_vl_item", "rl_vl_short_item");
    env = rl_vl_env::type_id::create("env");
    dly = new(2);
    rl_vl_driver::cbs_t::add(null, dly);
    `RL_VL_NOTE("building");
    env.do_build();
    rl_vl_driver::cbs_t::add(env.drv, dly, 0);
    env.do_connect();
    fork
      env.do_run();
    join_none
    #1 rl_vl_component::wait_for_objections();
    keyed_by_int[3] = 30;
    keyed_by_int[-1] = 10;
    foreach (keyed_by_int[k]) names.push_back($sformatf("%0d", k));
    names.sort();
    names = names.unique();
    $display("%p errors=%0d cbs=%0d", names, rl_vl_report::get().count(rl_vl_report::ERROR),
             rl_vl_driver::cbs_t::count(env.drv));
    `RL_VL_NOTE("factory", "top", rl_vl_report::WARNING);
    `RL_VL_NOTE("tagged", , , "<top>");
    rl_vl_factory::get().print();
    $finish;
  end
endmodule
