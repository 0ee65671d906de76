// The built-in std package through std:: and without it: process, semaphore, mailbox typed and
// untyped with their methods, and std::randomize with a with clause.
module pk_std_classes;
  std::semaphore sem = new(2);
  mailbox #(int) mb = new(4);
  std::mailbox untyped_mb = new;
  std::process proc;
  int v, n;
  initial begin
    sem.get(1);
    void'(sem.try_get());
    sem.put(1);
    mb.put(3);
    void'(mb.try_put(4));
    mb.get(v);
    mb.peek(v);
    void'(mb.try_get(v));
    void'(mb.try_peek(v));
    n = mb.num();
    untyped_mb.put("s");
    proc = std::process::self();
    if (proc.status() == std::process::RUNNING) n++;
    void'(std::randomize(v) with { v inside {[1:5]}; });
    void'(std::randomize(v, n));
  end
endmodule
