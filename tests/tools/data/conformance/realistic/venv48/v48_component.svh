// A component: a node of the bench's tree with a run task in its own process.
class v48_component extends v48_object;
  protected v48_component m_parent;
  protected v48_component m_children[string];
  local process m_proc;
  protected event m_started;

  extern function new(string name, v48_component parent = null);
  extern function string full_name();
  extern virtual function void build();
  extern virtual function void connect();
  extern virtual task run();
  extern virtual function void report();
  extern task start();
  extern function void stop();
  extern task wait_started();

  virtual function string kind();
    return "v48_component";
  endfunction

  function v48_component parent();
    return m_parent;
  endfunction

  function void children(ref v48_component out[$]);
    foreach (m_children[name]) out.push_back(m_children[name]);
  endfunction

  function process::state run_state();
    return m_proc == null ? process::WAITING : m_proc.status();
  endfunction

  task await_run();
    wait (m_proc != null);
    m_proc.await();
  endtask
endclass

function v48_component::new(string name, v48_component parent);
  super.new(name);
  this.m_parent = parent;
  if (parent != null) parent.m_children[name] = this;
endfunction

function string v48_component::full_name();
  if (m_parent == null) return get_name();
  return {m_parent.full_name(), ".", get_name()};
endfunction

function void v48_component::build();
endfunction

function void v48_component::connect();
endfunction

task v48_component::run();
endtask

function void v48_component::report();
endfunction

task v48_component::start();
  fork
    begin
      m_proc = process::self();
      -> m_started;
      run();
    end
  join_none
endtask

function void v48_component::stop();
  if (m_proc != null && m_proc.status() inside {process::RUNNING, process::WAITING, process::SUSPENDED})
    m_proc.kill();
endfunction

task v48_component::wait_started();
  if (m_proc == null) @(m_started);
endtask
