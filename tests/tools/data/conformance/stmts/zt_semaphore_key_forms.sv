// Semaphores: created with and without keys, several keys taken and given at once, try_get
// that fails without waiting, an array of semaphores, and one held by a class.
module c46_sem;
  semaphore bus = new();
  semaphore slots = new(4);
  semaphore lanes[2];
  class shared;
    semaphore guard = new(1);
    int value;
    task bump();
      guard.get();
      value++;
      guard.put();
    endtask
  endclass
  shared s = new();

  initial begin
    foreach (lanes[i]) lanes[i] = new(i + 1);
    bus.put(2);
    bus.get(2);
    slots.get(3);
    if (slots.try_get(2)) $error("only one key left");
    if (slots.try_get() == 0) $error("one key was left");
    slots.put(4);
    fork
      s.bump();
      s.bump();
      begin lanes[1].get(2); lanes[1].put(2); end
    join
    $display("%0d", s.value);
  end
endmodule
