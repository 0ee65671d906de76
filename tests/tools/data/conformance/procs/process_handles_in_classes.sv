// Process handles kept by class objects: a worker records its own process, a supervisor
// awaits, suspends, resumes and kills workers through their handles, and static process
// queries from inside class tasks.
module pc_class_processes;
  class worker;
    process me;
    int steps;
    task run(int n);
      me = process::self();
      repeat (n) begin
        #1 steps++;
      end
    endtask
  endclass
  class supervisor;
    worker crew [$];
    task start(int count);
      repeat (count) begin
        automatic worker w = new;
        crew.push_back(w);
        fork
          w.run(10);
        join_none
      end
      #0;
    endtask
    task manage();
      crew[0].me.suspend();
      #2 crew[0].me.resume();
      if (crew.size() > 1 && crew[1].me.status() != process::FINISHED) crew[1].me.kill();
      foreach (crew[i])
        if (crew[i].me.status() inside {process::RUNNING, process::WAITING, process::SUSPENDED}) crew[i].me.await();
    endtask
  endclass
  supervisor sup;
  initial begin
    sup = new;
    sup.start(3);
    sup.manage();
  end
endmodule
