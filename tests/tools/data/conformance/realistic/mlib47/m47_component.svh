// Components: a tree of named parts with build, connect and run steps, and a count of the
// background threads each has running.
`ifndef M47_COMPONENT_SVH
`define M47_COMPONENT_SVH

virtual class m47_component extends m47_object;
  protected m47_component m_parent;
  protected m47_component m_children[string];
  protected int m_threads;

  function new(string name, m47_component parent);
    super.new(name);
    m_parent = parent;
    if (parent != null) parent.m_children[name] = this;
  endfunction

  function string get_full_name();
    if (m_parent == null || m_parent.get_name() == "") return get_name();
    return {m_parent.get_full_name(), ".", get_name()};
  endfunction

  function m47_component get_parent();
    return m_parent;
  endfunction

  function int unsigned threads_running();
    return m_threads;
  endfunction

  virtual function void build();
  endfunction

  virtual function void connect();
  endfunction

  virtual task run();
  endtask

  // Builds the tree top-down, connects it bottom-up, then runs every part.
  function void build_all();
    build();
    foreach (m_children[n]) m_children[n].build_all();
  endfunction

  function void connect_all();
    foreach (m_children[n]) m_children[n].connect_all();
    connect();
  endfunction

  task run_all();
    foreach (m_children[n]) begin
      automatic m47_component child = m_children[n];
      fork
        child.run_all();
      join_none
    end
    run();
  endtask
endclass

`endif
