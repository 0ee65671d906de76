// A program whose threads share a semaphore and a mailbox, synchronise on events with
// triggered, and end with join_any, disable fork and wait fork.
program pg_fork_ipc;
  semaphore sem = new(1);
  mailbox #(int) mb = new(3);
  event ready, finished;
  int produced, consumed;
  task automatic producer(int n);
    for (int i = 0; i < n; i++) begin
      sem.get(1);
      mb.put(i);
      produced++;
      sem.put(1);
    end
    ->> finished;
  endtask
  task automatic consumer();
    int v;
    -> ready;
    forever begin
      mb.get(v);
      consumed += v;
    end
  endtask
  initial begin
    fork
      consumer();
      begin wait (ready.triggered); producer(5); end
    join_none
    fork
      @(finished);
      #1000;
    join_any
    disable fork;
    fork #1; #2; join_none
    wait fork;
  end
endprogram
