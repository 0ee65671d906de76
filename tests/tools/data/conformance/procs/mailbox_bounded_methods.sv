// Bounded and unbounded mailboxes, parameterised and untyped, with each method: put, get,
// try_put, try_get, peek, try_peek and num.
module pc_mailbox_methods;
  typedef struct { int id; string text; } msg_t;
  mailbox #(msg_t) typed = new(2);
  mailbox untyped_box;
  mailbox #(string) names;
  msg_t m;
  string s;
  int n, got;
  initial begin
    untyped_box = new();
    names = new;
    m = '{1, "one"};
    typed.put(m);
    if (typed.try_put('{2, "two"}) > 0) n = typed.num();
    typed.peek(m);
    got = typed.try_peek(m);
    typed.get(m);
    got = typed.try_get(m);
    untyped_box.put(5);
    untyped_box.put("text");
    untyped_box.get(n);
    got = untyped_box.try_get(s);
    names.put("a");
    while (names.num() > 0) names.get(s);
  end
endmodule
