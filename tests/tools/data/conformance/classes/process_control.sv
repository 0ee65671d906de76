// std::process handles: self, status, srandom and get_randstate, await, suspend, resume and kill over forked threads.
module ze_process_ctl;
  std::process jobs [3];
  int unsigned r;
  string state;
  initial begin
    process me = process::self();
    me.srandom(11);
    state = me.get_randstate();
    for (int i = 0; i < 3; i++)
      fork
        automatic int k = i;
        begin
          jobs[k] = process::self();
          #(k + 1) r += k;
        end
      join_none
    #0;
    jobs[0].await();
    if (jobs[1].status() == process::RUNNING || jobs[1].status() == std::process::WAITING) jobs[1].suspend();
    jobs[1].resume();
    jobs[2].kill();
    me.set_randstate(state);
    r = $urandom;
  end
endmodule
