// Verification-library plumbing: a parameterised component base with extern methods, pure
// virtual hooks and static counters, interface classes extending each other, nested classes,
// queues, dynamic and associative arrays with their methods, mailboxes, semaphores, events,
// process control from fork, a sequence base with a static factory and a typed
// configuration store, and out-of-block methods whose return types come from the class.
package tk_pkg;
  virtual class base #(type T = int, int N = 4);
    typedef T item_t;
    typedef enum {A, B, C} kind_e;
    static int made;
    T items[$:N];
    extern function new(int start = 0);
    extern static function int count();
    extern protected virtual task run(input T x, output T y);
    pure virtual function void hook();
  endclass
  function base::new(int start = 0);
    made += start;
  endfunction
  function int base::count();
    return made;
  endfunction
  task base::run(input T x, output T y);
    y = x;
  endtask
  virtual class vb;
    pure virtual task work();
    pure constraint c_p;
  endclass
  typedef interface class ic_a;
  interface class ic_b;
    pure virtual function void b();
  endclass
  interface class ic_a extends ic_b;
    pure virtual function void a();
  endclass
  interface class ic_p #(type T = int);
    pure virtual function T get();
    typedef int my_t;
  endclass
  class impl extends base #(.T(byte), .N(8)) implements ic_a, ic_p #(byte);
    class inner;
      int z;
    endclass
    inner in;
    local const int k = 3;
    const static int ks = 5;
    protected static int ps;
    function new();
      super.new(2);
      in = new;
    endfunction
    virtual function void hook(); endfunction
    virtual function void a(); endfunction
    virtual function void b(); endfunction
    virtual function byte get(); return byte'(k); endfunction
    static task st(); ps++; endtask
  endclass
  class holder #(type C = impl);
    C obj;
    function void make(); obj = new; void'(C::count()); C::st(); endfunction
  endclass
  typedef base #(shortint) base_si;
endpackage
module tk_top;
  import tk_pkg::*;
  impl o, o2;
  holder h;
  base_si::item_t v;
  base#(int)::kind_e ke;
  int dyn[], dyn2[];
  int q[$];
  int aa[string];
  int wa[*];
  string sa[int];
  int md[2][3];
  event e1, e2;
  process pr;
  mailbox #(string) mb = new;
  semaphore sm = new(2);
  initial begin
    string s;
    int n, idx[$];
    o = new;
    o2 = new o;
    h = new;
    h.make();
    n = impl::count() + o.made + impl::ks;
    dyn = new[4];
    dyn2 = new[8](dyn);
    q = {1, 2, 3};
    q.insert(1, 9);
    q.push_front(0);
    void'(q.pop_back());
    q = q[1:$];
    q = {q, q[$]};
    q.sort();
    q.rsort() ;
    q.reverse();
    q.shuffle();
    idx = q.find_index with (item > 2);
    q = q.unique();
    n = q.sum() + q.product() + q.min().size() + q.max().size();
    n = dyn.and() | dyn.or() ^ dyn.xor();
    q.sort(x) with (-x);
    aa["a"] = 1;
    if (aa.first(s)) while (aa.next(s)) n++;
    if (aa.last(s)) void'(aa.prev(s));
    n = aa.num() + aa.size();
    foreach (md[i, j]) md[i][j] = i * j;
    foreach (s[i]) n += s[i];
    ->> e1;
    fork
      begin pr = process::self(); @e1; end
      wait (e2.triggered);
    join_none
    #1 pr.await();
    if (pr.status() == process::WAITING) pr.suspend();
    pr.resume();
    pr.srandom(5);
    mb.put("x");
    if (mb.try_peek(s) && mb.num() > 0) void'(mb.try_get(s));
    void'(mb.try_put("y"));
    mb.peek(s);
    sm.get(2);
    sm.put(1);
    void'(sm.try_get());
    wait_order(e1, e2) else $display("order");
    for (int i = 0; i < 3; i++)
      fork
        automatic int j = i;
        begin #j; $display(j); end
      join_none
    wait fork;
    fork : blk
      #5;
      #6;
    join_any
    disable blk;
    if ($cast(o2, o)) ;
    $cast(o2, o);
    ke = ke.next();
    ke = ke.first();
    n = ke.num();
    s = $typename(ke);
    n = $bits(base_si::item_t);
    s.putc(0, "a");
    n = s.getc(0);
    s.realtoa(1.5);
    s.bintoa(5);
    s.octtoa(9);
    n = s.atobin() + s.atooct() + int'(s.atoreal());
    $sformat(s, "%0d", n);
    $swrite(s, "%0d", n);
    n = $sscanf("12 ab", "%d %h", n, v);
    if ($value$plusargs("N=%d", n) || $test$plusargs("fast")) ;
    n = $urandom(7) + $urandom_range(10, 1) + $dist_uniform(n, 0, 9);
    $display("%p %p", q, aa);
  end
endmodule
package tk_seq_pkg;
  class txn;
    rand bit [7:0] a;
    function string convert2string(); return $sformatf("a=%0h", a); endfunction
  endclass
  class seq_base #(type REQ = txn, type RSP = REQ);
    REQ req;
    RSP rsp;
    mailbox #(REQ) to_drv;
    static local int unsigned s_count;
    protected string m_name;
    function new(string name = "seq"); m_name = name; s_count++; endfunction
    virtual task body(); endtask
    task start(mailbox #(REQ) mb);
      to_drv = mb;
      pre_body();
      body();
      post_body();
    endtask
    virtual task pre_body(); endtask
    virtual task post_body(); endtask
    static function int unsigned count(); return s_count; endfunction
  endclass
  class rand_seq extends seq_base #(txn);
    rand int unsigned n;
    constraint c_n { n inside {[1:5]}; }
    function new(string name = "rand_seq"); super.new(name); endfunction
    virtual task body();
      repeat (n) begin
        req = new();
        if (!req.randomize() with { a != 0; }) $fatal(1, "rand");
        to_drv.put(req);
      end
    endtask
  endclass
  class factory;
    typedef seq_base #(txn) base_t;
    static base_t protos[string];
    static function void register(string name, base_t proto); protos[name] = proto; endfunction
    static function base_t create(string name);
      if (!protos.exists(name)) return null;
      return protos[name];
    endfunction
  endclass
  class cfg_db #(type T = int);
    static T db[string];
    static function void set(string k, T v); db[k] = v; endfunction
    static function bit get(string k, ref T v);
      if (!db.exists(k)) return 0;
      v = db[k];
      return 1;
    endfunction
  endclass
endpackage
module tk_seq_top;
  import tk_seq_pkg::*;
  rand_seq rs;
  mailbox #(txn) mb = new();
  int v;
  initial begin
    rs = new();
    factory::register("r", rs);
    cfg_db #(int)::set("n", 4);
    if (cfg_db #(int)::get("n", v)) rs.n = v;
    void'(rs.randomize());
    fork rs.start(mb); join_none
    #1;
    $display("%0d seqs, %0d items", seq_base#(txn)::count(), mb.num());
    begin
      txn t;
      while (mb.try_get(t)) $display(t.convert2string());
    end
  end
endmodule
package tk_pc_pkg;
  typedef class pc;
  typedef class outer;
  class user;
    pc #(8) h;
    outer o;
  endclass
  class pc #(int W = 4, int N = 2);
    typedef bit [W-1:0] item_t;
    item_t data[N];
    const int id;
    extern function new(int id = 0);
    extern function item_t get(int i);
    typedef pc #(W, N) this_t;
    extern static function this_t create();
  endclass
  function pc::new(int id = 0);
    this.id = id;
  endfunction
  function pc::item_t pc::get(int i);
    return data[i];
  endfunction
  function pc::this_t pc::create();
    this_t obj = new(3);
    return obj;
  endfunction
  class outer;
    class inner;
      int x;
      function int twice(); return 2 * x; endfunction
    endclass
    inner in_h;
    covergroup cg with function sample(int v, bit f);
      cp_v : coverpoint v { bins lo = {[0:9]}; bins hi = {[10:$]}; }
      cp_f : coverpoint f;
      x_vf : cross cp_v, cp_f;
    endgroup
    function new(); cg = new(); in_h = new(); endfunction
    function outer self(); return this; endfunction
    function inner get_in(); return in_h; endfunction
  endclass
  class item;
    rand int v;
    rand bit [3:0] arr[4];
    int lim = 5;
    constraint c { v < lim; }
  endclass
endpackage
module tk_pc_top;
  import tk_pc_pkg::*;
  pc #(8) h8;
  pc #(.N(3), .W(16)) h16;
  outer o;
  item items[3];
  int lim = 2;
  initial begin
    h8 = pc#(8)::create();
    h16 = new(.id(5));
    $display("%0d %h", h8.id, h8.get(0));
    o = new();
    o.self().get_in().x = 3;
    $display(o.self().in_h.twice());
    o.cg.sample(5, 1'b1);
    foreach (items[i]) begin
      items[i] = new();
      if (!items[i].randomize() with { v > local::lim; v < this.lim + 10; }) ;
      foreach (items[i].arr[j]) items[i].arr[j] = j;
    end
    if (o != null && o) $display("set");
    begin
      std::process p = std::process::self();
      $display(p.status().name());
    end
  end
endmodule
