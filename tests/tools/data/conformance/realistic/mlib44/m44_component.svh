// Components: a tree of named parents and children, a full hierarchical name, a phase method
// for each phase, and configuration reached through the component's name.
virtual class m44_component extends m44_object;
  protected m44_component m_parent;
  protected m44_component m_children [string];
  protected m44_component m_children_by_handle [m44_component];
  protected string m_name_cache;
  protected int m_depth;
  protected int m_verbosity = M44_MEDIUM;
  bit print_enabled = 1;

  function new(string name, m44_component parent);
    super.new(name);
    if (parent == null && name != "__top__") parent = m44_root::get();
    m_parent = parent;
    if (parent != null) begin
      if (!parent.m_add_child(this)) m_parent = null;
      m_depth = parent.m_depth + 1;
    end
    m_name_cache = "";
  endfunction

  local function bit m_add_child(m44_component child);
    string name = child.get_name();
    if (m_children.exists(name) && m_children[name] != child) begin
      `m44_warning("BDCLD", $sformatf("a child named '%s' of '%s' exists already", name, get_full_name()))
      return 0;
    end
    m_children[name] = child;
    m_children_by_handle[child] = child;
    return 1;
  endfunction

  virtual function string get_full_name();
    if (m_name_cache != "") return m_name_cache;
    if (m_parent == null || m_parent.get_name() == "__top__") m_name_cache = get_name();
    else m_name_cache = {m_parent.get_full_name(), ".", get_name()};
    return m_name_cache;
  endfunction

  function m44_component get_parent();
    return m_parent;
  endfunction

  function int get_depth();
    return m_depth;
  endfunction

  function int get_num_children();
    return m_children.num();
  endfunction

  function void get_children(ref m44_component children [$]);
    children.delete();
    foreach (m_children[name]) children.push_back(m_children[name]);
  endfunction

  function m44_component get_child(string name);
    return m_children.exists(name) ? m_children[name] : null;
  endfunction

  function int get_first_child(ref string name);
    return m_children.first(name);
  endfunction

  function int get_next_child(ref string name);
    return m_children.next(name);
  endfunction

  // A component below this one by its path ("env.agent.drv") or a glob over full names.
  function m44_component lookup(string name);
    string leaf, rest;
    int dot = -1;
    foreach (name[i])
      if (name[i] == ".") begin
        dot = i;
        break;
      end
    if (dot < 0) return get_child(name);
    leaf = name.substr(0, dot - 1);
    rest = name.substr(dot + 1, name.len() - 1);
    if (!m_children.exists(leaf)) return null;
    return m_children[leaf].lookup(rest);
  endfunction

  function void find_all(string pattern, ref m44_component found [$]);
    m44_component kids [$];
    if (m44_glob_match(pattern, get_full_name())) found.push_back(this);
    get_children(kids);
    foreach (kids[i]) kids[i].find_all(pattern, found);
  endfunction

  function void set_report_verbosity_level(int verbosity);
    m_verbosity = verbosity;
  endfunction

  function int get_report_verbosity_level();
    return m_verbosity;
  endfunction

  // Phase methods.
  virtual function void build_phase(m44_phase phase);
  endfunction
  virtual function void connect_phase(m44_phase phase);
  endfunction
  virtual function void end_of_elaboration_phase(m44_phase phase);
  endfunction
  virtual function void start_of_simulation_phase(m44_phase phase);
  endfunction
  virtual task run_phase(m44_phase phase);
  endtask
  virtual function void extract_phase(m44_phase phase);
  endfunction
  virtual function void check_phase(m44_phase phase);
  endfunction
  virtual function void report_phase(m44_phase phase);
  endfunction
  virtual function void final_phase(m44_phase phase);
  endfunction

  virtual function void m_field_auto(m44_field_op_e what, m44_object rhs, m44_field_ctx ctx);
  endfunction

  // Fields of the component set through the configuration store, by the field automation.
  function void apply_config_settings(bit verbose = 0);
    int value;
    if (m44_config_db #(int)::get(this, "", "verbosity", value)) m_verbosity = value;
    if (verbose) $display("%s: verbosity %0d", get_full_name(), m_verbosity);
  endfunction

  // Objections on the component's own behalf.
  function void raise_objection(m44_phase phase, string description = "", int count = 1);
    if (phase.phase_done != null) phase.phase_done.raise_objection(this, description, count);
  endfunction

  function void drop_objection(m44_phase phase, string description = "", int count = 1);
    if (phase.phase_done != null) phase.phase_done.drop_objection(this, description, count);
  endfunction

  // Printing the tree.
  function void print_topology(int level = 0);
    m44_component kids [$];
    $display("%s%s (%s)", {level{"  "}}, get_name(), get_type_name());
    get_children(kids);
    foreach (kids[i]) kids[i].print_topology(level + 1);
  endfunction
endclass

function void m44_phase::traverse(m44_component comp);
  m44_component kids [$];
  comp.get_children(kids);
  if (!m_bottom_up) begin
    if (comp.get_name() != "__top__") exec_func(comp, this);
    foreach (kids[i]) traverse(kids[i]);
  end
  else begin
    foreach (kids[i]) traverse(kids[i]);
    if (comp.get_name() != "__top__") exec_func(comp, this);
  end
endfunction

task m44_phase::traverse_task(m44_component comp);
  m44_component kids [$];
  comp.get_children(kids);
  foreach (kids[i]) begin
    automatic m44_component kid = kids[i];
    fork
      traverse_task(kid);
    join_none
  end
  if (comp.get_name() != "__top__") exec_task(comp, this);
  wait fork;
endtask
