// mode: sv2012
// Interface-class and parameterised-class patterns of generic verification code: a class
// that passes itself as the parameter of its base (clone and compare hooks typed by the
// derived class, a singleton base), interface classes joined by extends with a shared method
// and a typedef read through the interface class, a virtual class implementing part of an
// interface class and redeclaring the rest as pure virtual, a class implementing two
// specialisations of unrelated interface classes, fluent setters chained on returned
// handles, handles of interface-class type compared and kept in associative arrays, and
// static members reached through typedefs of specialisations.
package icx_pkg;
  virtual class icx_cloneable #(type T = int);
    pure virtual function T clone();
    function T as_derived();
      T t;
      if (!$cast(t, this)) return null;
      return t;
    endfunction
  endclass

  class icx_singleton #(type T = int);
    local static T m_inst;
    static function T get();
      if (m_inst == null) m_inst = new;
      return m_inst;
    endfunction
  endclass

  interface class icx_putter #(type T = int);
    pure virtual function void put(T t);
    pure virtual function int size();
  endclass

  interface class icx_getter #(type T = int);
    pure virtual function T get();
    pure virtual function int size();
  endclass

  interface class icx_channel #(type T = int) extends icx_putter #(T), icx_getter #(T);
    typedef T elem_t;
    pure virtual function void flush();
  endclass

  interface class icx_comparable #(type T = int);
    pure virtual function int compare(T other);
  endclass

  class icx_store #(type T = int);
    protected T m_items [$];
    virtual function int size();
      return m_items.size();
    endfunction
    virtual function void flush();
      m_items.delete();
    endfunction
  endclass

  // Puts here, gets in the subclass.
  virtual class icx_half #(type T = int) extends icx_store #(T) implements icx_channel #(T);
    virtual function void put(T t);
      m_items.push_back(t);
    endfunction
    pure virtual function T get();
  endclass

  class icx_fifo #(type T = int) extends icx_half #(T);
    virtual function T get();
      return m_items.pop_front();
    endfunction
  endclass

  class icx_packet extends icx_cloneable #(icx_packet) implements icx_comparable #(icx_packet);
    int id;
    bit [7:0] body [];
    function icx_packet set_id(int v);
      id = v;
      return this;
    endfunction
    function icx_packet set_len(int n);
      body = new[n];
      return this;
    endfunction
    virtual function icx_packet clone();
      clone = new;
      clone.id = id;
      clone.body = body;
    endfunction
    virtual function int compare(icx_packet other);
      return id - other.id;
    endfunction
  endclass

  class icx_byte_pipe implements icx_putter #(byte), icx_getter #(byte);
    local byte m_q [$];
    virtual function void put(byte t);
      m_q.push_back(t);
    endfunction
    virtual function byte get();
      return m_q.pop_front();
    endfunction
    virtual function int size();
      return m_q.size();
    endfunction
  endclass

  class icx_stats extends icx_singleton #(icx_stats);
    int unsigned hits;
  endclass

  class icx_pool #(type T = int, int D = 4);
    typedef icx_pool #(T, D) this_type;
    static int made;
    typedef T elem_t;
    static function this_type create();
      create = new;
      made++;
    endfunction
  endclass
  typedef icx_pool #(icx_packet, 8) icx_packet_pool;
endpackage

module icx_tb;
  import icx_pkg::*;
  localparam int POOL_DEPTH = icx_packet_pool::D;
  icx_fifo #(int) fifo = new;
  icx_byte_pipe pipe = new;
  icx_channel #(int)::elem_t last;
  icx_packet_pool::elem_t held;

  initial begin
    icx_putter #(int) put_side = fifo;
    icx_getter #(int) get_side = fifo;
    icx_putter #(byte) bytes_in = pipe;
    icx_comparable #(icx_packet) cmp;
    icx_packet a = new, b;
    int seen [icx_comparable #(icx_packet)];
    put_side.put(3);
    put_side.put(4);
    last = get_side.get();
    bytes_in.put(8'sd7);
    void'(pipe.get());
    b = a.set_id(5).set_len(4).clone();
    cmp = b;
    seen[cmp] = 1;
    seen[a]++;
    if (cmp != null && a.compare(b) == 0 && b.as_derived() == b) icx_stats::get().hits++;
    void'(icx_packet_pool::create());
    held = a;
    $display("%0d %0d %0d %0d %0d %0d", last, fifo.size(), seen.num(), icx_stats::get().hits,
             icx_packet_pool::made, POOL_DEPTH);
  end
endmodule
