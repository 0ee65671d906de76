// Components: a tree of named parts with the run-time phases, each a task run in its own
// thread, and the build and report phases as functions walking the tree.

typedef class m45_objection;

virtual class m45_component extends m45_object;
  protected m45_component m_parent;
  protected m45_component m_children[string];
  protected string m_child_order[$];
  protected int m_verbosity = M45_V_MEDIUM;

  function new(string name, m45_component parent);
    super.new(name);
    m_parent = parent;
    if (parent != null) parent.add_child(this);
  endfunction

  virtual function m45_object create(string name = "");
    return null;
  endfunction

  protected function void add_child(m45_component child);
    if (m_children.exists(child.get_name())) begin
      `m45_warning("M45_DUPCHILD", $sformatf("%s already has a child %s", get_full_name(), child.get_name()))
      return;
    end
    m_children[child.get_name()] = child;
    m_child_order.push_back(child.get_name());
  endfunction

  virtual function string get_full_name();
    if (m_parent == null || m_parent.get_name() == "") return get_name();
    return {m_parent.get_full_name(), ".", get_name()};
  endfunction

  function m45_component get_parent();
    return m_parent;
  endfunction

  function int get_num_children();
    return m_children.num();
  endfunction

  function m45_component lookup(string path);
    int dot = -1;
    string head, rest;
    for (int i = 0; i < path.len(); i++)
      if (path[i] == ".") begin
        dot = i;
        break;
      end
    head = dot < 0 ? path : path.substr(0, dot - 1);
    rest = dot < 0 ? "" : path.substr(dot + 1, path.len() - 1);
    if (!m_children.exists(head)) return null;
    return rest == "" ? m_children[head] : m_children[head].lookup(rest);
  endfunction

  // The resource of this component's scope, if any, or the default.
  function int get_config_int(string name, int default_value);
    m45_int_rsrc r = m45_int_rsrc::get_by_name(get_full_name(), name, 0);
    return r == null ? default_value : r.read(get_full_name());
  endfunction

  virtual function void build_phase();
  endfunction
  virtual function void connect_phase();
  endfunction
  virtual task run_phase(m45_objection phase_done);
  endtask
  virtual function void report_phase();
  endfunction

  // The phases over the subtree: functions top down, the run phase as one thread per part.
  function void m_do_build();
    build_phase();
    foreach (m_child_order[i]) m_children[m_child_order[i]].m_do_build();
  endfunction

  function void m_do_connect();
    foreach (m_child_order[i]) m_children[m_child_order[i]].m_do_connect();
    connect_phase();
  endfunction

  task m_do_run(m45_objection phase_done);
    foreach (m_child_order[i]) begin
      automatic m45_component child = m_children[m_child_order[i]];
      fork
        child.m_do_run(phase_done);
      join_none
    end
    run_phase(phase_done);
  endtask

  function void m_do_report();
    foreach (m_child_order[i]) m_children[m_child_order[i]].m_do_report();
    report_phase();
  endfunction
endclass
