// A semaphore made with keys, taken and given in counts, and tried without waiting.
module pr_semaphore;
  semaphore s;
  semaphore none_yet = null;
  int got;
  initial begin
    s = new(2);
    s.get();
    s.get(1);
    s.put(2);
    got = s.try_get(3);
    if (none_yet == null) none_yet = new;
  end
endmodule
