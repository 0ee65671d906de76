// A built-in method called as a statement is checked against its prefix and its arguments
// as the same call in an expression is. Class methods, covergroup and process methods, the
// task form of rand_mode and constraint_mode and the queue, array and string methods stay
// valid.
class s39_item;
  rand int x;
  constraint c { x > 0; }
  function void f(); endfunction
endclass
class s39_sub extends s39_item; endclass
module s39_method_statements_clean;
  typedef enum {A, B, C} abc_t;
  abc_t e;
  int q[$], d[], aa[string], ai[int], fa[4], n;
  s39_item iq[$];
  s39_item it;
  s39_sub sub;
  string s;
  byte b;
  covergroup cg with function sample(int v);
    coverpoint v;
  endgroup
  cg g = new;
  process p;
  initial begin
    q.push_back(1); q.push_front(2); q.insert(1, 3); q.delete(0); q.delete();
    q.sort(); q.rsort(); q.reverse(); q.shuffle();
    iq.push_back(sub); iq.push_back(null);
    d.delete(); d.sort(); fa.sort(); fa.reverse(); fa.shuffle();
    aa.delete("k"); aa.delete(); ai.delete(3);
    s.putc(0, "a"); s.putc(1, b); s.itoa(5); s.hextoa(n); s.realtoa(1.5);
    it = new;
    it.rand_mode(0); it.x.rand_mode(1); it.c.constraint_mode(0); it.srandom(3);
    void'(it.c.constraint_mode());
    it.f(); g.sample(3); g.start(); g.stop();
    p = process::self(); p.kill();
    q.sort() with (item); fa.sort() with (-item);
    void'(q.pop_back()); void'(aa.num());
  end
endmodule
module neg_s39_method_statements;
  int q[$], d[], aa[string], ai[int], fa[4];
  string s;
  initial begin
    d.push_back(1);
    fa.delete();
    q.delete(1, 2);
    aa.reverse();
    ai.sort();
    s.putc(1);
    fa.pop_front();
  end
endmodule
