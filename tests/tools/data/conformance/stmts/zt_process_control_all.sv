// Process control: handles from process::self in spawned blocks, status compared with each
// state, suspend and resume, kill, await, and the random state of a process saved and
// restored.
module c46_proc_ctl;
  process workers[3];
  string states[$];

  initial begin
    process me;
    string saved;
    me = process::self();
    me.srandom(7);
    saved = me.get_randstate();
    void'($urandom);
    me.set_randstate(saved);
    foreach (workers[i])
      fork
        automatic int k = i;
        begin
          workers[k] = process::self();
          #(10 * (k + 1));
        end
      join_none
    wait (workers[2] != null);
    workers[0].suspend();
    if (workers[0].status() == process::SUSPENDED) states.push_back("suspended");
    workers[0].resume();
    workers[1].kill();
    if (workers[1].status() == process::KILLED) states.push_back("killed");
    workers[2].await();
    if (workers[2].status() == process::FINISHED) states.push_back("finished");
    if (me.status() == process::RUNNING) states.push_back("running");
    foreach (workers[i]) if (workers[i].status() == process::WAITING) states.push_back("waiting");
    $display("%p", states);
  end
endmodule
