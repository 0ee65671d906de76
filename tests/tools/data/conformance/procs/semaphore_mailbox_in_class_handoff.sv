// A bounded mailbox of class handles and a semaphore shared by producer and consumer objects,
// started as threads from one task and ended with wait fork.
class r44_sh_job;
  int id;
  function new(int id);
    this.id = id;
  endfunction
endclass
class r44_sh_pool;
  mailbox #(r44_sh_job) jobs = new(2);
  semaphore slots = new(2);
  int done [$];
  task produce(int n);
    for (int i = 0; i < n; i++) begin
      r44_sh_job j = new(i);
      slots.get();
      jobs.put(j);
    end
  endtask
  task consume(int n);
    r44_sh_job j;
    repeat (n) begin
      jobs.get(j);
      #1 done.push_back(j.id);
      slots.put();
    end
  endtask
  task run(int n);
    fork
      produce(n);
      consume(n);
    join_none
    wait fork;
    if (slots.try_get(2)) slots.put(2);
  endtask
endclass
module r44_sh_top;
  initial begin
    r44_sh_pool p = new();
    p.run(5);
  end
endmodule
