// Lane arbitration models used by the multi-lane bench: workers of several kinds held in one
// array of base handles, woken through events in their handles and queried with array methods.
package v48_lane_pkg;
  import v48_types_pkg::*;
  import v48_base_pkg::*;

  virtual class lane_worker extends v48_object;
    int unsigned prio;
    int unsigned served;
    event wake;
    event served_ev;
    protected static int unsigned m_total_served;

    function new(string name, int unsigned prio);
      super.new(name);
      this.prio = prio;
    endfunction

    pure virtual task serve();

    static function int unsigned total_served();
      return m_total_served;
    endfunction

    task loop();
      forever begin
        @(wake);
        serve();
        served++;
        m_total_served++;
        ->> served_ev;
      end
    endtask
  endclass

  class fast_worker extends lane_worker;
    function new(string name);
      super.new(name, 3);
    endfunction
    virtual function string kind();
      return "fast_worker";
    endfunction
    virtual task serve();
      #1;
    endtask
  endclass

  class slow_worker extends lane_worker;
    int unsigned delay;
    function new(string name, int unsigned delay);
      super.new(name, 1);
      this.delay = delay;
    endfunction
    virtual function string kind();
      return "slow_worker";
    endfunction
    virtual task serve();
      #(delay);
    endtask
  endclass

  class lane_pool;
    lane_worker workers[$];
    process procs[int unsigned];
    mailbox #(string) log_box = new();
    semaphore gates[];

    function void add(lane_worker w);
      workers.push_back(w);
    endfunction

    task start_all();
      gates = new[workers.size()];
      foreach (workers[i]) begin
        automatic int unsigned k = i;
        gates[k] = new(1);
        fork
          begin
            procs[k] = process::self();
            workers[k].loop();
          end
        join_none
      end
    endtask

    // Wakes the most urgent idle worker and waits until it is served, or gives up.
    task dispatch(output lane_worker chosen);
      lane_worker by_prio[$] = workers;
      by_prio.sort(w) with (w.prio);
      by_prio.reverse();
      chosen = by_prio.size() ? by_prio[0] : null;
      if (chosen == null) return;
      -> chosen.wake;
      fork
        wait (chosen.served_ev.triggered);
        #50 log_box.put({chosen.get_name(), " timed out"});
      join_any
      disable fork;
    endtask

    function int unsigned busiest();
      lane_worker top[$] = workers.max with (item.served);
      return top.size() ? top[0].served : 0;
    endfunction

    function void stop_all();
      foreach (procs[k]) if (procs[k].status() != process::FINISHED) procs[k].kill();
      procs.delete();
    endfunction

    function int unsigned n_slow();
      lane_worker slow[$] = workers.find(w) with (w.prio < 3);
      return slow.size();
    endfunction
  endclass
endpackage
