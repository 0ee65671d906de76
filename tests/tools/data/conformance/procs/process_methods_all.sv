// The process class: self, status against each state, kill, await, suspend, resume and the
// random state methods.
module pc_process_methods;
  process jobs [3];
  string st;
  initial begin
    foreach (jobs[i])
      fork
        automatic int k = i;
        begin
          jobs[k] = process::self();
          #(10 * (k + 1));
        end
      join_none
    #1;
    jobs[0].suspend();
    if (jobs[0].status() == process::SUSPENDED) jobs[0].resume();
    case (jobs[1].status())
      process::RUNNING, process::WAITING: st = "busy";
      process::FINISHED, process::KILLED: st = "done";
      default: st = "?";
    endcase
    jobs[2].kill();
    jobs[1].await();
    jobs[0].srandom(42);
    st = jobs[0].get_randstate();
    jobs[0].set_randstate(st);
    wait fork;
  end
endmodule
