// Verification-library idioms: interface classes with several implementations, forward class
// typedefs, parameterised classes with static members and type parameters, a singleton
// registry, static and automatic lifetimes, and DPI imports and exports.
package rl_lib_pkg;
  typedef class rl_object;
  typedef class rl_registry;

  interface class rl_printable;
    pure virtual function string sprint();
  endclass

  interface class rl_comparable #(type T = int);
    pure virtual function bit equals(T other);
  endclass

  interface class rl_cloneable extends rl_printable;
    pure virtual function rl_object clone();
  endclass

  virtual class rl_object implements rl_cloneable;
    static local int unsigned m_count;
    protected string m_name;
    function new(string name = "");
      m_name = name;
      m_count++;
    endfunction
    static function int unsigned count();
      return m_count;
    endfunction
    function string get_name();
      return m_name;
    endfunction
    virtual function string sprint();
      return m_name;
    endfunction
    pure virtual function rl_object clone();
  endclass

  class rl_packet extends rl_object implements rl_comparable #(rl_packet);
    rand bit [15:0] payload [$];
    rand bit [3:0] prio;
    constraint c_size { payload.size() inside {[1:8]}; }
    function new(string name = "pkt");
      super.new(name);
    endfunction
    virtual function bit equals(rl_packet other);
      return other != null && payload == other.payload && prio == other.prio;
    endfunction
    virtual function rl_object clone();
      rl_packet p = new(m_name);
      p.payload = payload;
      p.prio = prio;
      return p;
    endfunction
    virtual function string sprint();
      string s = $sformatf("%s prio=%0d [", m_name, prio);
      foreach (payload[i]) s = {s, $sformatf(" %h", payload[i])};
      return {s, " ]"};
    endfunction
  endclass

  class rl_registry #(type T = rl_object, int MAX = 16);
    typedef rl_registry #(T, MAX) this_t;
    static protected this_t m_inst;
    protected T m_items [string];

    protected function new();
    endfunction

    static function this_t get();
      if (m_inst == null) m_inst = new();
      return m_inst;
    endfunction

    function bit add(string key, T item);
      if (m_items.num() >= MAX || m_items.exists(key)) return 0;
      m_items[key] = item;
      return 1;
    endfunction

    function T lookup(string key);
      return m_items.exists(key) ? m_items[key] : null;
    endfunction

    function void keys(ref string out [$]);
      out.delete();
      foreach (m_items[k]) out.push_back(k);
    endfunction
  endclass

  class rl_queue_stats #(type E = int);
    static int total;
    E items [$];
    function automatic void push(E e);
      items.push_back(e);
      total++;
    endfunction
    function E sum();
      E acc = 0;
      foreach (items[i]) acc += items[i];
      return acc;
    endfunction
    function E maxv();
      E m [$] = items.max();
      return m.size() ? m[0] : 0;
    endfunction
  endclass

  typedef rl_queue_stats #(byte) byte_stats_t;
  typedef rl_registry #(rl_packet, 4) pkt_registry_t;

  import "DPI-C" function int rl_c_checksum(input byte unsigned data [], input int len);
  import "DPI-C" context task rl_c_wait(input int cycles);
  import "DPI-C" pure function real rl_c_sqrt(real x);
  import "DPI-C" rl_c_time = function longint rl_now();
  export "DPI-C" function rl_sv_report;

  function automatic void rl_sv_report(string msg, int code);
    $display("[%0d] %s", code, msg);
  endfunction

  function static int rl_calls();
    int n;  // static: kept from call to call
    n++;
    return n;
  endfunction
endpackage

module rl_class_tb;
  import rl_lib_pkg::*;

  pkt_registry_t reg_h;
  byte_stats_t bs;
  rl_queue_stats #(int) is;
  rl_printable pr;
  rl_cloneable cl;

  task automatic make_packets(int n, output int made);
    made = 0;
    for (int i = 0; i < n; i++) begin
      automatic rl_packet p = new($sformatf("p%0d", i));
      if (!p.randomize() with { prio == i % 16; }) continue;
      if (reg_h.add(p.get_name(), p)) made++;
    end
  endtask

  initial begin
    int made;
    string names [$];
    rl_packet p, q;
    byte unsigned bytes [];
    static int first_calls = rl_calls();
    reg_h = pkt_registry_t::get();
    make_packets(6, made);
    reg_h.keys(names);
    foreach (names[i]) begin
      p = reg_h.lookup(names[i]);
      pr = p;
      $display("%s", pr.sprint());
      cl = p;
      $cast(q, cl.clone());
      if (!q.equals(p)) $error("clone differs");
    end
    bs = new();
    is = new();
    for (byte b = -3; b < 3; b++) bs.push(b);
    repeat (4) is.push($urandom_range(10));
    $display("objects=%0d made=%0d sum=%0d max=%0d total=%0d/%0d", rl_object::count(), made, bs.sum(), is.maxv(),
             byte_stats_t::total, rl_queue_stats#(int)::total);
    $display("sqrt=%f calls=%0d,%0d", rl_c_sqrt(2.0), first_calls, rl_calls());
    rl_c_wait(3);
    bytes = new[2];
    bytes[0] = 8'h01;
    bytes[1] = 8'h02;
    rl_sv_report("done", rl_c_checksum(bytes, bytes.size()));
  end
endmodule
