// Typed and bounded mailboxes: a bounded mailbox of structs, num, try_put on a full mailbox,
// peek and try_peek without taking, try_get on an empty one, and a mailbox of class handles.
module c46_mbox;
  typedef struct { int id; bit [7:0] data; } msg_s;
  class job;
    int n;
  endclass

  mailbox #(msg_s) bounded_mb = new(2);
  mailbox #(job) jobs = new();

  initial begin
    msg_s m, seen;
    job j = new(), k;
    bounded_mb.put('{1, 8'h11});
    if (!bounded_mb.try_put('{2, 8'h22})) $error("room for two");
    if (bounded_mb.try_put('{3, 8'h33})) $error("full");
    bounded_mb.peek(seen);
    if (bounded_mb.try_peek(seen) && bounded_mb.num() != 2) $error("peek took");
    bounded_mb.get(m);
    void'(bounded_mb.try_get(m));
    if (bounded_mb.try_get(m) != 0) $error("empty");
    jobs.put(j);
    jobs.get(k);
    $display("%0d %0d %0d", m.id, seen.id, jobs.num());
  end
endmodule
