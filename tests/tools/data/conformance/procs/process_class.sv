module pc_process;
  process p1, p2;
  semaphore sem = new(1);
  mailbox #(int) mb = new(4);
  int v;
  initial begin
    fork
      begin
        p1 = process::self();
        sem.get(1);
        mb.put(7);
        sem.put(1);
      end
      begin
        p2 = process::self();
        mb.get(v);
      end
    join_none
    #1;
    if (p1 != null && p1.status() != process::FINISHED) p1.kill();
    if (mb.try_get(v)) v++;
    if (sem.try_get()) sem.put();
    v = mb.num();
    p2.await();
  end
endmodule
