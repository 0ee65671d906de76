// A component tree of a verification environment written from scratch: components that know
// their parent and children and build hierarchical names, a phase schedule of phase objects
// run top-down or bottom-up, objections raised per component and propagated to the root,
// configuration entries matched against paths with '*' and '?' patterns, report catchers that
// may demote messages, and macros that open and close component classes.
`define CT_COMPONENT_BEGIN(NAME, BASE = ct_component) \
  class NAME extends BASE; \
    static function string type_name(); return `"NAME`"; endfunction \
    virtual function string get_type_name(); return type_name(); endfunction \
    function new(string name, ct_component parent = null); super.new(name, parent); endfunction
`define CT_COMPONENT_END endclass
`define CT_CHILD(T, H) H = new(`"H`", this);
`define CT_CFG_SET(T, PATH, KEY, VAL) ct_config #(T)::set(PATH, `"KEY`", VAL)
`define CT_CFG_GET(T, KEY, VAR) ct_config #(T)::get(this, `"KEY`", VAR)

package ct_pkg;
  typedef class ct_component;
  typedef class ct_phase;

  // Glob match of a path against a pattern of '*' (any run) and '?' (any one character).
  function automatic bit glob(string pat, string s);
    int p = 0, t = 0, star = -1, mark = 0;
    while (t < s.len()) begin
      if (p < pat.len() && (pat[p] == "?" || pat[p] == s[t])) begin
        p++;
        t++;
      end else if (p < pat.len() && pat[p] == "*") begin
        star = p++;
        mark = t;
      end else if (star >= 0) begin
        p = star + 1;
        t = ++mark;
      end else return 0;
    end
    while (p < pat.len() && pat[p] == "*") p++;
    return p == pat.len();
  endfunction

  class ct_config #(type T = int);
    typedef struct {
      string pattern;
      string key;
      T value;
    } entry_t;
    static entry_t entries[$];
    static function void set(string pattern, string key, T value);
      entries.push_front('{pattern, key, value});
    endfunction
    // The latest entry whose pattern matches the component's path wins.
    static function bit get(ct_component c, string key, inout T value);
      string path = c.get_full_name();
      foreach (entries[i])
        if (entries[i].key == key && glob(entries[i].pattern, path)) begin
          value = entries[i].value;
          return 1;
        end
      return 0;
    endfunction
  endclass

  virtual class ct_report_catcher;
    pure virtual function int catch_msg(ref string id, ref int sev, ref string msg);
  endclass

  class ct_report;
    static ct_report_catcher catchers[$];
    static int unsigned counts[int];
    static function void put(int sev, string id, string msg, ct_component from);
      foreach (catchers[i])
        if (catchers[i].catch_msg(id, sev, msg) == 0) return;
      counts[sev]++;
      $display("%0d %s [%s] %s", sev, from == null ? "-" : from.get_full_name(), id, msg);
    endfunction
  endclass

  virtual class ct_phase;
    string name;
    bit top_down = 1;
    function new(string name, bit top_down = 1);
      this.name = name;
      this.top_down = top_down;
    endfunction
    pure virtual task exec(ct_component c);
  endclass

  class ct_component;
    protected string m_name;
    protected ct_component m_parent;
    protected ct_component m_children[string];
    protected int unsigned m_objections;
    static ct_component top_level[$];
    event all_dropped;

    function new(string name, ct_component parent = null);
      m_name = name;
      m_parent = parent;
      if (parent == null) top_level.push_back(this);
      else parent.m_children[name] = this;
    endfunction

    virtual function string get_type_name();
      return "ct_component";
    endfunction
    function string get_name();
      return m_name;
    endfunction
    function string get_full_name();
      return m_parent == null ? m_name : {m_parent.get_full_name(), ".", m_name};
    endfunction
    function ct_component get_parent();
      return m_parent;
    endfunction
    function void get_children(ref ct_component kids[$]);
      kids.delete();
      foreach (m_children[n]) kids.push_back(m_children[n]);
    endfunction

    virtual function void build();
    endfunction
    virtual function void connect();
    endfunction
    virtual task run();
    endtask
    virtual function void report();
    endfunction

    function void raise(int unsigned n = 1);
      m_objections += n;
      if (m_parent != null) m_parent.raise(n);
    endfunction
    function void drop(int unsigned n = 1);
      if (n > m_objections) begin
        ct_report::put(2, "OBJ", "dropped more objections than raised", this);
        n = m_objections;
      end
      m_objections -= n;
      if (m_parent != null) m_parent.drop(n);
      if (m_objections == 0) -> all_dropped;
    endfunction
    function int unsigned objections();
      return m_objections;
    endfunction
  endclass

  class ct_build_phase extends ct_phase;
    function new();
      super.new("build");
    endfunction
    virtual task exec(ct_component c);
      c.build();
    endtask
  endclass
  class ct_connect_phase extends ct_phase;
    function new();
      super.new("connect", 0);
    endfunction
    virtual task exec(ct_component c);
      c.connect();
    endtask
  endclass
  class ct_report_phase extends ct_phase;
    function new();
      super.new("report", 0);
    endfunction
    virtual task exec(ct_component c);
      c.report();
    endtask
  endclass

  class ct_runner;
    ct_phase schedule[$];
    function new();
      ct_build_phase b = new();
      ct_connect_phase c = new();
      ct_report_phase r = new();
      schedule = '{b, c};
      schedule.push_back(r);
    endfunction

    task walk(ct_phase ph, ct_component c);
      ct_component kids[$];
      if (ph.top_down) ph.exec(c);
      c.get_children(kids);
      foreach (kids[i]) walk(ph, kids[i]);
      if (!ph.top_down) ph.exec(c);
    endtask

    // Run every component's run task together; the phase ends when the roots have no objection.
    task run_all(time timeout);
      ct_component all[$], kids[$];
      all = ct_component::top_level;
      for (int i = 0; i < all.size(); i++) begin
        all[i].get_children(kids);
        all = {all, kids};
      end
      foreach (all[i]) begin
        automatic ct_component c = all[i];
        fork
          c.run();
        join_none
      end
      #0;
      fork
        foreach (ct_component::top_level[i])
          if (ct_component::top_level[i].objections()) @(ct_component::top_level[i].all_dropped);
        #(timeout) ct_report::put(3, "TIMEOUT", "run phase timed out", null);
      join_any
      disable fork;
    endtask

    task run_test();
      foreach (schedule[i])
        if (schedule[i].name == "report") run_all(1ms);
        else foreach (ct_component::top_level[t]) walk(schedule[i], ct_component::top_level[t]);
      foreach (ct_component::top_level[t]) walk(schedule[$], ct_component::top_level[t]);
    endtask
  endclass
endpackage

package ct_env_pkg;
  import ct_pkg::*;

  `CT_COMPONENT_BEGIN(ct_driver)
    int unsigned n_items = 4;
    virtual function void build();
      void'(`CT_CFG_GET(int unsigned, n_items, n_items));
    endfunction
    virtual task run();
      raise();
      repeat (n_items) #10;
      drop();
    endtask
  `CT_COMPONENT_END

  `CT_COMPONENT_BEGIN(ct_monitor)
    string mode = "passive";
    virtual function void build();
      void'(`CT_CFG_GET(string, mode, mode));
    endfunction
    virtual function void report();
      ct_report::put(0, "MON", {"mode ", mode}, this);
    endfunction
  `CT_COMPONENT_END

  `CT_COMPONENT_BEGIN(ct_agent)
    ct_driver drv;
    ct_monitor mon;
    virtual function void build();
      `CT_CHILD(ct_driver, drv)
      `CT_CHILD(ct_monitor, mon)
    endfunction
  `CT_COMPONENT_END

  `CT_COMPONENT_BEGIN(ct_env)
    ct_agent agents[3];
    virtual function void build();
      foreach (agents[i]) agents[i] = new($sformatf("agent%0d", i), this);
    endfunction
  `CT_COMPONENT_END

  // Demotes warnings of one id to notes.
  class quiet_catcher extends ct_report_catcher;
    string id_to_quiet;
    virtual function int catch_msg(ref string id, ref int sev, ref string msg);
      if (id == id_to_quiet && sev == 2) sev = 0;
      return 1;
    endfunction
  endclass
endpackage

module tb_comp_tree_phases;
  import ct_pkg::*;
  import ct_env_pkg::*;

  initial begin
    ct_env env = new("env");
    ct_runner runner = new();
    quiet_catcher qc = new();
    qc.id_to_quiet = "OBJ";
    ct_report::catchers.push_back(qc);
    `CT_CFG_SET(int unsigned, "env.agent?.drv", n_items, 6);
    `CT_CFG_SET(int unsigned, "env.agent1.*", n_items, 2);
    `CT_CFG_SET(string, "*.mon", mode, "active");
    if (!glob("a*b?d", "axxbcd") || glob("a*b?d", "abd")) $error("glob");
    runner.run_test();
    $display("%s is a %s; %0d notes", env.get_full_name(), env.get_type_name(), ct_report::counts[0]);
    $finish;
  end
endmodule
