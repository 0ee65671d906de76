// A methodology-style base library written from scratch: forward class typedefs, a factory
// of parameterised registries reached through static type handles, string-keyed overrides,
// a configuration store of parameterised static maps, phases run through virtual tasks,
// objections with a drain event, and registration macros built by stringification and
// token pasting (with escaped quotes inside the generated strings).
`define MB_STR(x) `"x`"
`define MB_QUOTED(x) `"`\`"x`\`"`"
`define MB_CAT(a, b) a``b
`define MB_CAT3(a, b, c) a``_``b``_``c
`define MB_OBJ_UTILS(T) \
  typedef mb_obj_registry #(T, `MB_STR(T)) type_id; \
  static function type_id get_type(); return type_id::get(); endfunction \
  virtual function mb_obj_wrapper get_object_type(); return type_id::get(); endfunction \
  virtual function string get_type_name(); return `"T`"; endfunction
`define MB_COMP_UTILS(T) \
  typedef mb_comp_registry #(T, `"T`") type_id; \
  static function type_id get_type(); return type_id::get(); endfunction \
  virtual function string get_type_name(); return `"T`"; endfunction
`define MB_FIELD_INT(NAME, W = 32) \
  rand bit [W-1:0] NAME; \
  function bit [W-1:0] `MB_CAT(get_, NAME)(); return NAME; endfunction \
  function void `MB_CAT(set_, NAME)(bit [W-1:0] v); NAME = v; endfunction
`define MB_MSG(SEV, ID, TEXT) \
  mb_report::emit(SEV, ID, TEXT, `__FILE__, `__LINE__)

package mb_pkg;
  typedef class mb_object;
  typedef class mb_component;
  typedef class mb_factory;
  typedef class mb_root;

  typedef enum bit [1:0] {MB_INFO, MB_WARN, MB_ERROR, MB_FATAL} mb_sev_e;

  class mb_report;
    static int unsigned counts [mb_sev_e];
    static int max_quit = 10;
    static function void emit(mb_sev_e sev, string id, string text, string file = "", int line = 0);
      string where = (file == "") ? "" : $sformatf(" @%s:%0d", file, line);
      counts[sev] = counts.exists(sev) ? counts[sev] + 1 : 1;
      $display("%-8s %s: %s%s", sev.name(), id, text, where);
      if (sev == MB_FATAL || (sev == MB_ERROR && counts[sev] >= max_quit)) $finish(1);
    endfunction
  endclass

  // The wrapper the factory keeps for every registered type.
  virtual class mb_obj_wrapper;
    pure virtual function mb_object create_object(string name = "");
    pure virtual function string get_type_name();
  endclass

  virtual class mb_comp_wrapper;
    pure virtual function mb_component create_component(string name, mb_component parent);
    pure virtual function string get_type_name();
  endclass

  class mb_factory;
    local static mb_factory m_inst;
    protected mb_obj_wrapper m_types [string];
    protected mb_comp_wrapper m_comp_types [string];
    protected string m_override [string];

    static function mb_factory get();
      if (m_inst == null) m_inst = new();
      return m_inst;
    endfunction

    function void register_obj(mb_obj_wrapper w);
      if (m_types.exists(w.get_type_name()))
        `MB_MSG(MB_WARN, "FACTORY", {"type registered twice: ", w.get_type_name()});
      m_types[w.get_type_name()] = w;
    endfunction

    function void register_comp(mb_comp_wrapper w);
      m_comp_types[w.get_type_name()] = w;
    endfunction

    function void set_override_by_name(string orig, string repl);
      m_override[orig] = repl;
    endfunction

    // Follows override chains but stops at a cycle.
    function string resolve(string name);
      string seen [string];
      while (m_override.exists(name) && !seen.exists(name)) begin
        seen[name] = name;
        name = m_override[name];
      end
      return name;
    endfunction

    function mb_object create_object_by_name(string type_name, string name = "");
      type_name = resolve(type_name);
      if (!m_types.exists(type_name)) begin
        `MB_MSG(MB_ERROR, "FACTORY", $sformatf("no type '%s'", type_name));
        return null;
      end
      return m_types[type_name].create_object(name);
    endfunction

    function mb_component create_component_by_name(string type_name, string name, mb_component parent);
      type_name = resolve(type_name);
      return m_comp_types.exists(type_name) ? m_comp_types[type_name].create_component(name, parent) : null;
    endfunction

    function void print();
      string names [$];
      foreach (m_types[k]) names.push_back(k);
      names.sort();
      foreach (names[i]) $display("  %0d: %s%s", i, names[i],
                                  m_override.exists(names[i]) ? {" -> ", m_override[names[i]]} : "");
    endfunction
  endclass

  // One registry class per registered type: the static handle registers on first use.
  class mb_obj_registry #(type T = mb_object, string Tname = "<unknown>") extends mb_obj_wrapper;
    typedef mb_obj_registry #(T, Tname) this_type;
    local static this_type me = get();

    static function this_type get();
      if (me == null) begin
        me = new();
        mb_factory::get().register_obj(me);
      end
      return me;
    endfunction

    virtual function mb_object create_object(string name = "");
      T obj = new(name);
      return obj;
    endfunction

    virtual function string get_type_name();
      return Tname;
    endfunction

    static function T create(string name = "");
      mb_object base = mb_factory::get().create_object_by_name(Tname, name);
      if (!$cast(create, base))
        `MB_MSG(MB_FATAL, "FACTORY", {"override of ", Tname, " is not a subtype"});
    endfunction
  endclass

  class mb_comp_registry #(type T = mb_component, string Tname = "<unknown>") extends mb_comp_wrapper;
    typedef mb_comp_registry #(T, Tname) this_type;
    local static this_type me = get();

    static function this_type get();
      if (me == null) begin
        me = new;
        mb_factory::get().register_comp(me);
      end
      return me;
    endfunction

    virtual function mb_component create_component(string name, mb_component parent);
      T c = new(name, parent);
      return c;
    endfunction

    virtual function string get_type_name();
      return Tname;
    endfunction

    static function T create(string name, mb_component parent);
      mb_component base = mb_factory::get().create_component_by_name(Tname, name, parent);
      void'($cast(create, base));
    endfunction
  endclass

  virtual class mb_object;
    local static int unsigned m_count;
    protected string m_name;
    const int unsigned m_id;

    function new(string name = "");
      m_name = name;
      m_id = m_count++;
    endfunction

    function string get_name();
      return m_name;
    endfunction

    pure virtual function string get_type_name();

    virtual function string convert2string();
      return $sformatf("%s(%s#%0d)", get_type_name(), m_name, m_id);
    endfunction

    virtual function void do_copy(mb_object rhs);
    endfunction

    virtual function bit do_compare(mb_object rhs);
      return rhs != null;
    endfunction
  endclass

  // A configuration store per value type, kept in a static map keyed by "path.field".
  class mb_config #(type T = int);
    local static T m_map [string];
    local static int unsigned m_hits [string];

    static function void set(mb_component cntxt, string inst, string field, T value);
      string path = (cntxt == null) ? inst : {cntxt.get_full_name(), ".", inst};
      m_map[{path, "::", field}] = value;
    endfunction

    static function bit get(mb_component cntxt, string inst, string field, ref T value);
      string path = cntxt.get_full_name();
      // Longest matching prefix wins: walk up the hierarchy one name at a time.
      forever begin
        string key = {path, "::", field};
        if (m_map.exists(key)) begin
          value = m_map[key];
          m_hits[key]++;
          return 1;
        end
        begin
          int dot = -1;
          for (int i = path.len() - 1; i >= 0; i--)
            if (path[i] == ".") begin dot = i; break; end
          if (dot < 0) break;
          path = path.substr(0, dot - 1);
        end
      end
      if (!m_map.exists({"*::", field})) return 0;
      value = m_map[{"*::", field}];
      return 1;
    endfunction
  endclass

  class mb_objection;
    local int m_count [string];
    local int m_total;
    event all_dropped;

    function void raise(string who, int n = 1);
      m_count[who] += n;
      m_total += n;
    endfunction

    function void drop(string who, int n = 1);
      if (!m_count.exists(who) || m_count[who] < n) begin
        `MB_MSG(MB_ERROR, "OBJTN", {who, " dropped more than it raised"});
        return;
      end
      m_count[who] -= n;
      if (m_count[who] == 0) m_count.delete(who);
      m_total -= n;
      if (m_total == 0) -> all_dropped;
    endfunction

    function int get_count();
      return m_total;
    endfunction

    task wait_for_drain(time drain = 0);
      if (m_total > 0) @all_dropped;
      #drain;
    endtask
  endclass

  class mb_component extends mb_object;
    protected mb_component m_parent;
    protected mb_component m_children [string];
    static mb_objection run_objection = new;

    function new(string name, mb_component parent);
      super.new(name);
      m_parent = parent;
      if (parent != null) parent.m_children[name] = this;
    endfunction

    virtual function string get_type_name();
      return "mb_component";
    endfunction

    function string get_full_name();
      if (m_parent == null || m_parent.m_parent == null && m_parent.get_name() == "") return m_name;
      return {m_parent.get_full_name(), ".", m_name};
    endfunction

    virtual function void build_phase();   endfunction
    virtual function void connect_phase(); endfunction
    virtual task run_phase();              endtask
    virtual function void report_phase(); endfunction

    // Top-down for build, bottom-up for connect and report.
    function void m_build();
      build_phase();
      foreach (m_children[n]) m_children[n].m_build();
    endfunction

    function void m_connect();
      foreach (m_children[n]) m_children[n].m_connect();
      connect_phase();
    endfunction

    task m_run();
      foreach (m_children[n]) begin
        automatic mb_component c = m_children[n];
        fork c.m_run(); join_none
      end
      run_phase();
    endtask

    function void m_report();
      foreach (m_children[n]) m_children[n].m_report();
      report_phase();
    endfunction
  endclass

  class mb_root extends mb_component;
    local static mb_root m_top;
    protected function new();
      super.new("", null);
    endfunction
    static function mb_root get();
      if (m_top == null) m_top = new();
      return m_top;
    endfunction

    task run_test(string test_name);
      mb_component test = mb_factory::get().create_component_by_name(test_name, "test", this);
      if (test == null) `MB_MSG(MB_FATAL, "ROOT", {"cannot build test ", `MB_QUOTED(test_name), " ", test_name});
      m_build();
      m_connect();
      fork
        m_run();
      join_none
      #0 run_objection.wait_for_drain(10ns);
      disable fork;
      m_report();
    endtask
  endclass
endpackage

package mb_user_pkg;
  import mb_pkg::*;

  class bus_item extends mb_object;
    `MB_OBJ_UTILS(bus_item)
    `MB_FIELD_INT(addr, 16)
    `MB_FIELD_INT(data)
    rand bit is_write;
    constraint c_align { addr[1:0] == 0; }

    function new(string name = "bus_item");
      super.new(name);
    endfunction

    virtual function string convert2string();
      return $sformatf("%s %s a=%h d=%h", super.convert2string(), is_write ? "W" : "R", addr, data);
    endfunction
  endclass

  class bus_item_err extends bus_item;
    `MB_OBJ_UTILS(bus_item_err)
    constraint c_align { addr[0] == 1; }
    function new(string name = "bus_item_err");
      super.new(name);
    endfunction
  endclass

  class bus_driver extends mb_component;
    `MB_COMP_UTILS(bus_driver)
    int unsigned n_items = 4;
    function new(string name, mb_component parent);
      super.new(name, parent);
    endfunction
    virtual function void build_phase();
      void'(mb_config #(int unsigned)::get(this, "", "n_items", n_items));
    endfunction
    virtual task run_phase();
      run_objection.raise(get_full_name());
      repeat (n_items) begin
        bus_item it = bus_item::type_id::create("it");
        if (!it.randomize()) `MB_MSG(MB_ERROR, "DRV", "randomize failed");
        `MB_MSG(MB_INFO, `MB_STR(`MB_CAT(D, RV)), it.convert2string());
        #5ns;
      end
      run_objection.drop(get_full_name());
    endtask
  endclass

  class smoke_test extends mb_component;
    `MB_COMP_UTILS(smoke_test)
    bus_driver `MB_CAT3(drv, main, 0);
    function new(string name, mb_component parent);
      super.new(name, parent);
    endfunction
    virtual function void build_phase();
      mb_config #(int unsigned)::set(this, "drv_main_0", "n_items", 3);
      mb_factory::get().set_override_by_name("bus_item", "bus_item_err");
      drv_main_0 = bus_driver::type_id::create("drv_main_0", this);
    endfunction
    virtual function void report_phase();
      $display("%s done, %0d errors", `MB_STR(smoke_test), mb_report::counts[MB_ERROR]);
    endfunction
  endclass
endpackage

module mb_tb_top;
  import mb_pkg::*;
  import mb_user_pkg::*;
  initial begin
    string test = "smoke_test";
    void'($value$plusargs("TEST=%s", test));
    mb_root::get().run_test(test);
    mb_factory::get().print();
  end
endmodule
