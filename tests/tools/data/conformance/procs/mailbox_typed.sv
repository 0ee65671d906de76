// Typed and untyped mailboxes, bounded and unbounded, with blocking, trying and peeking methods.
module pr_mailbox;
  typedef struct { int id; string tag; } msg_t;
  mailbox #(msg_t) typed = new(4);
  mailbox #(int) ints;
  mailbox any;
  msg_t m;
  int v, n;
  initial begin
    ints = new;
    any = new();
    typed.put('{1, "a"});
    typed.get(m);
    ints.put(5);
    n = ints.try_peek(v);
    n = ints.try_get(v);
    n = typed.try_put(m);
    typed.peek(m);
    n = typed.num();
    any.put(3);
    any.get(v);
  end
endmodule
