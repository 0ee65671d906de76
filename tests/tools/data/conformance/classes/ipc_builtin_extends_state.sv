// Classes extending the built-in mailbox (specialised) and semaphore and calling their
// methods through super, and the process state type named through std::process and process
// with every state in a case.
module ipc_ext_top;
  class ipc_ext_counted_mb extends mailbox #(int);
    int puts;
    function new(int bound = 0); super.new(bound); endfunction
    task put(int message); puts++; super.put(message); endtask
  endclass
  class ipc_ext_sem extends semaphore;
    function new(int keys = 1); super.new(keys); endfunction
  endclass
  process p;
  std::process::state st;
  process::state st2;
  ipc_ext_counted_mb mb = new(2);
  ipc_ext_sem sem = new(1);
  int v;
  initial begin
    fork
      begin p = process::self(); #5; end
    join_none
    #1;
    st = p.status();
    st2 = process::WAITING;
    case (st)
      process::FINISHED: v = 1;
      process::RUNNING, process::WAITING: v = 2;
      process::SUSPENDED: v = 3;
      process::KILLED: v = 4;
    endcase
    if (st == st2) p.kill();
    mb.put(3);
    mb.get(v);
    sem.get(1);
    sem.put(1);
    $display("%s", st.name());
  end
endmodule
