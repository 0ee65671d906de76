// The built-in classes named through std::, a variable of the process state type, a case over
// the states and a mailbox of process handles.
module c46_std_proc;
  std::process p;
  std::semaphore s = new(1);
  std::mailbox #(int) mb = new();
  process::state st;
  mailbox #(std::process) procs = new();
  initial begin
    fork
      begin
        p = std::process::self();
        procs.put(p);
        #5;
      end
    join_none
    #1;
    st = p.status();
    case (p.status())
      process::RUNNING, process::WAITING: $display("alive");
      std::process::FINISHED: $display("done");
      default: $display("%s", st.name());
    endcase
    if (st inside {process::KILLED, process::SUSPENDED}) $display("stopped");
    s.get();
    mb.put(1);
    s.put();
  end
endmodule
