// The built-in package std: its classes and randomize are visible in every SystemVerilog
// unit, by plain name and through std::, and a user's own declaration of a name hides it.
module std_users;
  int x, y;
  process p1;
  std::process p2;
  semaphore s;
  mailbox #(string) names;
  mailbox anybox;
  initial begin
    s = new(2);
    names = new();
    anybox = new(4);
    void'(std::randomize(x, y) with { x < y; });
    if (!randomize(x)) $display("fail");
    fork begin p1 = process::self(); end join_none
    wait (p1 != null);
    if (p1.status() == process::RUNNING) p1.kill();
    p2 = p1;
    s.get();
    s.put(1);
    if (s.try_get(2)) s.put(2);
    names.put("a");
    $display("%0d", names.num());
  end
endmodule

module std_hidden;
  class semaphore;
    int keys;
  endclass
  semaphore s = new;
  initial s.keys = 1;
endmodule
