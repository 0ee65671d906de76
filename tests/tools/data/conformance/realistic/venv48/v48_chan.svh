// A typed channel over a mailbox (bounded when DEPTH is not 0), with a lock for writers that
// put several items as one burst, and an untyped side channel for control words.
class v48_chan #(type T = int, int unsigned DEPTH = 0);
  local mailbox #(T) m_box;
  local semaphore m_burst_lock;
  mailbox m_ctrl;
  int unsigned n_put, n_got;

  function new();
    m_box = new(DEPTH);
    m_burst_lock = new(1);
    m_ctrl = new();
  endfunction

  task put(T t);
    m_box.put(t);
    n_put++;
  endtask

  task put_burst(T ts[$]);
    m_burst_lock.get(1);
    foreach (ts[i]) put(ts[i]);
    m_burst_lock.put(1);
  endtask

  function bit try_put_burst(T ts[$]);
    if (!m_burst_lock.try_get(1)) return 0;
    foreach (ts[i]) void'(m_box.try_put(ts[i]));
    m_burst_lock.put(1);
    return 1;
  endfunction

  task get(output T t);
    m_box.get(t);
    n_got++;
  endtask

  function bit try_get(output T t);
    if (m_box.try_get(t) <= 0) return 0;
    n_got++;
    return 1;
  endfunction

  task peek(output T t);
    m_box.peek(t);
  endtask

  function int pending();
    return m_box.num();
  endfunction

  task send_ctrl(int unsigned word);
    m_ctrl.put(word);
  endtask

  function bit poll_ctrl(output int unsigned word);
    return m_ctrl.try_get(word) > 0;
  endfunction
endclass
