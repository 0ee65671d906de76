// The phase graph: one singleton per phase, each with a virtual hook run on every component
// top-down or bottom-up, run phases as tasks in parallel threads.
virtual class m44_phase extends m44_object;
  protected m44_phase_kind_e m_kind;
  protected m44_phase_state_e m_state = M44_PHASE_DORMANT;
  protected m44_phase m_successors [$];
  protected m44_phase m_predecessors [$];
  protected bit m_bottom_up;
  m44_objection phase_done;

  function new(string name, m44_phase_kind_e kind = M44_PHASE_FUNCTION, bit bottom_up = 0);
    super.new(name);
    m_kind = kind;
    m_bottom_up = bottom_up;
  endfunction

  function m44_phase_kind_e get_phase_type();
    return m_kind;
  endfunction

  function m44_phase_state_e get_state();
    return m_state;
  endfunction

  function void set_state(m44_phase_state_e state);
    m_state = state;
  endfunction

  function void add_successor(m44_phase next);
    m_successors.push_back(next);
    next.m_predecessors.push_back(this);
  endfunction

  function m44_phase get_next();
    return m_successors.size() == 0 ? null : m_successors[0];
  endfunction

  function bit is_bottom_up();
    return m_bottom_up;
  endfunction

  // What one component does in this phase.
  virtual function void exec_func(m44_component comp, m44_phase phase);
  endfunction
  virtual task exec_task(m44_component comp, m44_phase phase);
  endtask

  // Runs the phase over a tree in its order.
  extern virtual function void traverse(m44_component comp);
  extern virtual task traverse_task(m44_component comp);
endclass

// The phase classes: each a singleton whose hook calls the component's phase method.
`define m44_function_phase(NAME, BOTTOM_UP) \
  class m44_``NAME``_phase extends m44_phase; \
    local static m44_``NAME``_phase m_inst; \
    protected function new(); \
      super.new(`"NAME`", M44_PHASE_FUNCTION, BOTTOM_UP); \
    endfunction \
    static function m44_``NAME``_phase get(); \
      if (m_inst == null) m_inst = new(); \
      return m_inst; \
    endfunction \
    virtual function void exec_func(m44_component comp, m44_phase phase); \
      comp.NAME``_phase(phase); \
    endfunction \
    virtual function string get_type_name(); \
      return `"m44_``NAME``_phase`"; \
    endfunction \
  endclass

`define m44_task_phase(NAME) \
  class m44_``NAME``_phase extends m44_phase; \
    local static m44_``NAME``_phase m_inst; \
    protected function new(); \
      super.new(`"NAME`", M44_PHASE_TASK); \
    endfunction \
    static function m44_``NAME``_phase get(); \
      if (m_inst == null) m_inst = new(); \
      return m_inst; \
    endfunction \
    virtual task exec_task(m44_component comp, m44_phase phase); \
      comp.NAME``_phase(phase); \
    endtask \
    virtual function string get_type_name(); \
      return `"m44_``NAME``_phase`"; \
    endfunction \
  endclass

`m44_function_phase(build, 0)
`m44_function_phase(connect, 1)
`m44_function_phase(end_of_elaboration, 1)
`m44_function_phase(start_of_simulation, 1)
`m44_task_phase(run)
`m44_function_phase(extract, 1)
`m44_function_phase(check, 1)
`m44_function_phase(report, 1)
`m44_function_phase(final, 1)

// The common schedule, built once.
class m44_schedule;
  local static m44_phase m_order [$];

  static function void get_order(ref m44_phase order [$]);
    if (m_order.size() == 0) begin
      m_order = '{m44_build_phase::get(), m44_connect_phase::get(), m44_end_of_elaboration_phase::get(),
                  m44_start_of_simulation_phase::get(), m44_run_phase::get(), m44_extract_phase::get(),
                  m44_check_phase::get(), m44_report_phase::get(), m44_final_phase::get()};
      for (int i = 0; i + 1 < m_order.size(); i++) m_order[i].add_successor(m_order[i + 1]);
    end
    order = m_order;
  endfunction

  static function m44_phase find(string name);
    m44_phase order [$];
    m44_phase hit [$];
    get_order(order);
    hit = order.find_first(p) with (p.get_name() == name);
    return hit.size() ? hit[0] : null;
  endfunction
endclass
