// Process control in a test bench: workers started with fork/join_none whose process handles
// are kept, awaited, suspended, resumed and killed; a watchdog that ends a phase on a timeout;
// semaphores guarding a shared resource; events triggered with -> and ->>, merged, waited on
// through .triggered and wait_order; and join_any races resolved with disable fork.
package proc_ctl_pkg;
  typedef enum {W_IDLE, W_BUSY, W_DONE, W_KILLED} worker_state_e;

  class worker;
    string name;
    int unsigned jobs_done;
    worker_state_e state = W_IDLE;
    process proc;
    event started, finished;
    protected mailbox #(int unsigned) jobs;
    static semaphore bus_lock = new(1);

    function new(string name, int unsigned depth = 0);
      this.name = name;
      jobs = new(depth);
    endfunction

    task submit(int unsigned cycles);
      jobs.put(cycles);
    endtask

    function int unsigned backlog();
      return jobs.num();
    endfunction

    // Runs until the mailbox stays empty for an idle time.
    task run(time idle_limit);
      int unsigned cycles;
      proc = process::self();
      -> started;
      forever begin
        fork : wait_job
          jobs.get(cycles);
          #(idle_limit);
        join_any
        disable wait_job;
        if (cycles == 0) break;
        state = W_BUSY;
        bus_lock.get();
        #(cycles);
        bus_lock.put();
        jobs_done++;
        cycles = 0;
        state = W_IDLE;
      end
      state = W_DONE;
      ->> finished;
    endtask
  endclass

  class pool;
    worker workers[$];
    process procs[string];

    function void add(worker w);
      workers.push_back(w);
    endfunction

    task start_all(time idle_limit);
      foreach (workers[i]) begin
        automatic worker w = workers[i];
        fork
          w.run(idle_limit);
        join_none
      end
      foreach (workers[i]) begin
        wait (workers[i].proc != null);
        procs[workers[i].name] = workers[i].proc;
      end
    endtask

    function string states();
      string s = "";
      foreach (workers[i])
        s = {s, $sformatf("%s%s=%s/%0d", i ? " " : "", workers[i].name, workers[i].state.name(),
                          workers[i].jobs_done)};
      return s;
    endfunction

    task pause(string name, time for_how_long);
      if (!procs.exists(name)) return;
      procs[name].suspend();
      #(for_how_long);
      if (procs[name].status() == process::SUSPENDED) procs[name].resume();
    endtask

    function void kill_stuck();
      foreach (procs[n])
        if (procs[n].status() inside {process::WAITING, process::SUSPENDED}) begin
          procs[n].kill();
          foreach (workers[i]) if (workers[i].name == n) workers[i].state = W_KILLED;
        end
    endfunction

    task join_all();
      foreach (procs[n]) procs[n].await();
    endtask
  endclass

  // Ends a run that takes too long: whichever of the body and the timer finishes first wins.
  class watchdog;
    time limit;
    bit fired;
    function new(time limit);
      this.limit = limit;
    endfunction
    task guard(event done);
      fork
        begin
          #(limit);
          fired = 1;
        end
        @(done);
      join_any
      disable fork;
    endtask
  endclass
endpackage

module tb_proc_watchdogs;
  timeunit 1ns;
  timeprecision 1ps;
  import proc_ctl_pkg::*;

  event phase_a, phase_b, phase_c, all_done;
  event alias_b;
  pool workers = new();
  watchdog dog = new(5us);

  // Events must be seen in order, whatever the scheduling of their triggers.
  initial begin : order_check
    wait_order (phase_a, phase_b, phase_c)
      $display("[%0t] phases in order", $time);
    else
      $error("phases out of order");
  end

  initial begin : merged
    alias_b = phase_b;
    @(alias_b);
    $display("[%0t] phase b seen through its alias", $realtime);
  end

  initial begin : stimulus
    worker w;
    process self_proc = process::self();
    string seed_state;
    seed_state = self_proc.get_randstate();
    self_proc.srandom(32'h5eed);
    for (int i = 0; i < 3; i++) begin
      w = new($sformatf("w%0d", i), 4);
      workers.add(w);
    end
    fork
      workers.start_all(200ns);
      dog.guard(all_done);
    join_none
    -> phase_a;
    foreach (workers.workers[i])
      repeat ($urandom_range(4, 1)) workers.workers[i].submit($urandom_range(50, 10));
    #1 ->> phase_b;
    workers.pause("w1", 100ns);
    wait (phase_b.triggered);
    -> phase_c;
    fork
      begin
        workers.join_all();
        -> all_done;
      end
      #3us workers.kill_stuck();
    join_any
    disable fork;
    wait fork;
    $display("[%0t] %s, watchdog %s", $time, workers.states(), dog.fired ? "fired" : "quiet");
    self_proc.set_randstate(seed_state);
    $finish;
  end

  final begin
    foreach (workers.workers[i])
      if (workers.workers[i].state == W_BUSY) $error("%s still busy at the end", workers.workers[i].name);
  end
endmodule
