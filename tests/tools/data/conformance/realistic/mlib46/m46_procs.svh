// Process helpers: a pool of named workers the test can stop, a barrier, a watchdog, and a
// token pool built on a semaphore.

typedef class m46_job;

class m46_worker_pool;
  local process m_procs[string];
  local event m_done[string];
  int unsigned n_started;

  // Starts a worker running the task of a job object.
  function void spawn(string name, m46_job job);
    n_started++;
    fork
      begin
        m_procs[name] = process::self();
        job.run();
        ->m_done[name];
      end
    join_none
  endfunction

  task wait_started(string name);
    wait (m_procs.exists(name));
  endtask

  task await(string name);
    wait_started(name);
    m_procs[name].await();
  endtask

  function process::state status(string name);
    return m_procs.exists(name) ? m_procs[name].status() : process::FINISHED;
  endfunction

  function void stop(string name);
    if (m_procs.exists(name) && m_procs[name].status() != process::FINISHED) m_procs[name].kill();
  endfunction

  function void stop_all();
    foreach (m_procs[n]) stop(n);
  endfunction

  function void pause(string name);
    if (m_procs.exists(name) && m_procs[name].status() == process::WAITING) m_procs[name].suspend();
  endfunction

  function void resume(string name);
    if (m_procs.exists(name) && m_procs[name].status() == process::SUSPENDED) m_procs[name].resume();
  endfunction

  function int unsigned n_running();
    n_running = 0;
    foreach (m_procs[n])
      if (m_procs[n].status() inside {process::RUNNING, process::WAITING}) n_running++;
  endfunction

  // Waits for the named worker's end event, already triggered in this time step or later.
  task wait_done_event(string name);
    wait (m_done[name].triggered);
  endtask
endclass

// A task object for the pool.
virtual class m46_job;
  string name;

  function new(string name = "job");
    this.name = name;
  endfunction

  pure virtual task run();
endclass

// Lets n processes wait until all of them have arrived.
class m46_barrier;
  local int unsigned m_needed;
  local int unsigned m_arrived;
  local event m_open;

  function new(int unsigned needed);
    m_needed = needed;
  endfunction

  task arrive();
    m_arrived++;
    if (m_arrived >= m_needed) begin
      m_arrived = 0;
      ->m_open;
    end else
      @(m_open);
  endtask
endclass

// Ends the run with an error if the test does not end first.
class m46_watchdog;
  time limit;
  local process m_proc;

  function new(time limit = 1ms);
    this.limit = limit;
  endfunction

  function void arm();
    fork
      begin
        m_proc = process::self();
        #(limit);
        `m46_err("WATCHDOG", $sformatf("no end after %0t", limit))
        $finish(2);
      end
    join_none
  endfunction

  function void disarm();
    if (m_proc != null) m_proc.kill();
  endfunction
endclass

// Credits for outstanding transfers: take blocks until one is free, try_take does not.
class m46_credits;
  local semaphore m_sem;
  local int unsigned m_total;
  int unsigned n_taken;

  function new(int unsigned total);
    m_total = total;
    m_sem = new(total);
  endfunction

  task take(int unsigned n = 1);
    m_sem.get(n);
    n_taken += n;
  endtask

  function bit try_take(int unsigned n = 1);
    if (!m_sem.try_get(n)) return 0;
    n_taken += n;
    return 1;
  endfunction

  function void give(int unsigned n = 1);
    m_sem.put(n);
    n_taken -= n;
  endfunction

  function int unsigned free();
    return m_total - n_taken;
  endfunction
endclass
