// Typed and untyped mailboxes with try_get, peek, try_peek, try_put and num, and semaphores taking and giving several keys.
module ze_mbx_sem;
  mailbox #(int) typed = new(4);
  mailbox any_box = new;
  semaphore keys = new(3);
  std::semaphore more = new;
  int v, got;
  string s;
  initial begin
    typed.put(1);
    if (typed.try_put(2)) got++;
    typed.peek(v);
    if (typed.try_peek(v) > 0) got += v;
    while (typed.num() > 0) void'(typed.try_get(v));
    any_box.put("text");
    if (any_box.try_get(s) == 0) $display("empty");
    keys.get(2);
    if (keys.try_get(2)) got++;
    keys.put(2);
    more.put(5);
    if (!more.try_get(6)) more.get(5);
  end
endmodule
