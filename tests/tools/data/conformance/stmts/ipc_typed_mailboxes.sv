// Mailboxes without a type, of an int, a struct, a class and arrays of string mailboxes,
// with every method; semaphores made with and without a key count and their key forms.
module ipc_tmb_top;
  typedef struct { int a; byte b; } ipc_tmb_pkt_t;
  class ipc_tmb_txn; int id; endclass
  mailbox mb_any = new;
  mailbox #(int) mb_int = new(4);
  mailbox #(ipc_tmb_pkt_t) mb_pkt = new();
  mailbox #(ipc_tmb_txn) mb_obj;
  mailbox #(string) mb_str [2];
  semaphore sem = new(2), sem0 = new;
  int x, got;
  ipc_tmb_pkt_t p;
  ipc_tmb_txn t;
  string s;
  initial begin
    mb_obj = new(0);
    foreach (mb_str[i]) mb_str[i] = new;
    mb_any.put(3);
    mb_any.put("text");
    mb_int.put(5);
    mb_int.get(x);
    mb_int.peek(x);
    got = mb_int.try_get(x) + mb_int.try_peek(x) + mb_int.try_put(x + 1) + mb_int.num();
    p.a = 1;
    mb_pkt.put(p);
    mb_pkt.get(p);
    t = new;
    mb_obj.put(t);
    void'(mb_obj.try_get(t));
    mb_str[0].put("a");
    mb_str[1].get(s);
    sem.get();
    sem.get(2);
    sem.put(1);
    sem.put();
    if (sem.try_get(1)) sem.put(1);
    if (sem0.try_get()) sem0.put();
  end
endmodule
