// Built-in classes: a parameterised mailbox and a typedef of one, a semaphore, process
// handles compared with the process state enum, and std:: names of the built-in package.
module zr_mp_top;
  typedef mailbox #(string) smb_t;
  mailbox #(int) mb = new(2);
  smb_t names = new;
  semaphore sm = new(1);
  process p;
  std::process q;
  int v;
  string s;
  initial begin
    fork
      begin
        p = process::self();
        mb.put(1);
        names.put("a");
      end
    join_none
    mb.get(v);
    void'(names.try_get(s));
    sm.get(1);
    sm.put();
    q = std::process::self();
    if (p != null && p.status() == process::FINISHED) v++;
    if (q.status() != std::process::KILLED) v++;
    $display("%0d %s %0d", v, s, mb.num());
  end
endmodule
