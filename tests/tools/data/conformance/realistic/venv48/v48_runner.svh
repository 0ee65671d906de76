// Walks the tree of components through build, connect and run, then reports. The run ends when
// the test's objection count drops to zero or the time limit passes, whichever is first.
class v48_runner;
  local static v48_runner m_inst;
  local int unsigned m_objections;
  local event m_all_dropped;
  realtime limit = 1ms;

  static function v48_runner get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void raise(int unsigned n = 1);
    m_objections += n;
  endfunction

  function void drop(int unsigned n = 1);
    m_objections = n > m_objections ? 0 : m_objections - n;
    if (m_objections == 0) -> m_all_dropped;
  endfunction

  local function void order(v48_component root, ref v48_component all[$]);
    v48_component kids[$];
    all.push_back(root);
    root.children(kids);
    foreach (kids[i]) order(kids[i], all);
  endfunction

  task run_all(v48_component root);
    v48_component all[$];
    order(root, all);
    foreach (all[i]) all[i].build();
    // Building may have made children: walk again.
    all.delete();
    order(root, all);
    foreach (all[i]) all[i].connect();
    for (int i = 0; i < all.size(); i++) begin
      automatic v48_component c = all[i];
      fork
        c.start();
      join_none
    end
    wait fork;
    fork
      begin
        if (m_objections != 0) @(m_all_dropped);
      end
      #(limit) v48_log::get().fail("RUNNER", "time limit reached");
    join_any
    disable fork;
    foreach (all[i]) all[i].stop();
    foreach (all[i]) all[i].report();
  endtask
endclass
