// Built-in package std reached by scope: its classes and randomize.
module pk_std_refs;
  std::semaphore s = new(1);
  std::mailbox #(int) m = new;
  std::process p;
  int v;
  initial begin
    p = std::process::self();
    void'(std::randomize(v));
  end
endmodule
