// Typed channels and policies of a verification kit: parameterised classes extending
// specialisations of other parameterised classes, value and type parameters with defaults
// taken from earlier parameters, this and super through several levels, static and const
// members (global and instance constants), extern methods with default arguments defined out of
// block with class-scoped return types, pure virtual methods, interface classes extending
// several others and classes implementing several at once, and static methods reached through
// specialisations.
package ctc_pkg;
  interface class ctc_putter #(type T = int);
    pure virtual function bit try_put(T item);
    pure virtual task put(T item);
  endclass

  interface class ctc_getter #(type T = int);
    pure virtual function bit try_get(output T item);
    pure virtual task get(output T item);
  endclass

  interface class ctc_sized;
    pure virtual function int unsigned used();
    pure virtual function int unsigned capacity();
  endclass

  interface class ctc_channel #(type T = int) extends ctc_putter #(T), ctc_getter #(T), ctc_sized;
    pure virtual function void flush();
  endclass

  interface class ctc_named;
    pure virtual function string name();
  endclass

  virtual class ctc_base #(type T = int, int unsigned DEPTH = 8);
    static const int unsigned max_depth = 1024;
    const int unsigned depth;
    protected T m_items [$];
    static int unsigned instances;

    function new(int unsigned d = DEPTH);
      depth = (d > max_depth) ? max_depth : d;
      instances++;
    endfunction

    pure virtual protected function bit admit(T item);

    extern virtual function int unsigned used();
    extern virtual function int unsigned capacity();
    extern static function int unsigned count();
  endclass

  function int unsigned ctc_base::used();
    return m_items.size();
  endfunction

  function int unsigned ctc_base::capacity();
    return this.depth;
  endfunction

  function int unsigned ctc_base::count();
    return instances;
  endfunction

  class ctc_fifo #(type T = int, int unsigned DEPTH = 8, type IDX = bit [$clog2(DEPTH + 1) - 1:0])
      extends ctc_base #(T, DEPTH) implements ctc_channel #(T), ctc_named;
    typedef ctc_fifo #(T, DEPTH, IDX) this_t;
    protected event m_changed;
    local string m_name;
    IDX high_water;

    function new(string name = "fifo", int unsigned d = DEPTH);
      super.new(d);
      m_name = name;
    endfunction

    protected virtual function bit admit(T item);
      return m_items.size() < depth;
    endfunction

    virtual function bit try_put(T item);
      if (!admit(item)) return 0;
      m_items.push_back(item);
      if (m_items.size() > high_water) high_water = IDX'(m_items.size());
      -> m_changed;
      return 1;
    endfunction

    virtual task put(T item);
      while (!try_put(item)) @m_changed;
    endtask

    virtual function bit try_get(output T item);
      if (m_items.size() == 0) return 0;
      item = m_items.pop_front();
      -> m_changed;
      return 1;
    endfunction

    virtual task get(output T item);
      while (!try_get(item)) @m_changed;
    endtask

    virtual function void flush();
      m_items.delete();
    endfunction

    virtual function string name();
      return m_name;
    endfunction

    extern function this_t clone(string suffix = "_copy", bit with_items = 1);
    extern virtual function string describe(int indent = 0, string sep = ", ");
  endclass

  function ctc_fifo::this_t ctc_fifo::clone(string suffix = "_copy", bit with_items = 1);
    clone = new({m_name, suffix}, depth);
    if (with_items) clone.m_items = this.m_items;
  endfunction

  function string ctc_fifo::describe(int indent = 0, string sep = ", ");
    return $sformatf("%s%s%s%0d/%0d%shigh %0d", {indent{" "}}, m_name, sep, used(), capacity(), sep, high_water);
  endfunction

  // A fifo that refuses items a filter rejects, and keeps the rejects.
  class ctc_filter_fifo #(type T = int, int unsigned DEPTH = 4) extends ctc_fifo #(T, DEPTH);
    T rejected [$];
    int unsigned lo, hi;

    function new(string name, int unsigned lo = 0, int unsigned hi = 100);
      super.new(name);
      this.lo = lo;
      this.hi = hi;
    endfunction

    protected virtual function bit admit(T item);
      if (!(item inside {[lo:hi]})) begin
        rejected.push_back(item);
        return 0;
      end
      return super.admit(item);
    endfunction

    virtual function string describe(int indent = 0, string sep = ", ");
      return {super.describe(indent, sep), $sformatf("%srejected %0d", sep, rejected.size())};
    endfunction
  endclass

  // Specialisation of a specialisation: the depth fixed, the type left open.
  class ctc_word_fifo #(int unsigned DEPTH = 16) extends ctc_filter_fifo #(bit [31:0], DEPTH);
    function new(string name = "words");
      super.new(name, 0, 32'h7fff_ffff);
    endfunction
  endclass

  class ctc_pair #(type A = int, type B = A);
    A first;
    B second;
    static function ctc_pair #(A, B) make(A a, B b);
      make = new;
      make.first = a;
      make.second = b;
    endfunction
  endclass
endpackage

module ctc_tb;
  import ctc_pkg::*;
  typedef ctc_fifo #(byte, 4) byte_fifo_t;
  ctc_channel #(int) chan;
  ctc_named named;
  ctc_sized sized;
  ctc_fifo #(int) ints;
  ctc_word_fifo #(8) words;
  byte_fifo_t bytes, bytes2;
  ctc_pair #(string) sp;
  ctc_pair #(int, real) ir;

  initial begin
    int v;
    ints = new("ints", 3);
    chan = ints;
    named = ints;
    if ($cast(sized, chan)) $display("%s holds %0d of %0d", named.name(), sized.used(), sized.capacity());
    for (int i = 0; i < 5; i++) void'(chan.try_put(i * 7));
    while (chan.try_get(v)) $display("got %0d", v);
    words = new;
    void'(words.try_put(32'hffff_0000));
    void'(words.try_put(32'h10));
    $display("%s", words.describe(2, "; "));
    bytes = new("b");
    void'(bytes.try_put(8'sd5));
    bytes2 = bytes.clone();
    $display("%s | %s", bytes2.describe(), bytes.clone(.with_items(0), .suffix("_e")).describe(.sep("/")));
    sp = ctc_pair #(string)::make("a", "b");
    ir = ctc_pair #(int, real)::make(1, 2.5);
    $display("%s%s %0d %f", sp.first, sp.second, ir.first, ir.second);
    $display("instances %0d, max %0d", ctc_base #(int)::count(), ctc_fifo #(byte, 4)::max_depth);
    fork
      begin
        for (int i = 0; i < 6; i++) ints.put(i);
      end
      begin
        int x;
        repeat (6) begin
          #1 ints.get(x);
        end
      end
    join
  end
endmodule
