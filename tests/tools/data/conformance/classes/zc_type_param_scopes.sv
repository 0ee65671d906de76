// Type parameters whose members are reached through the parameter's class scope, nested
// classes with out-of-block methods, constraints overridden in a subclass, inline constraints
// with an identifier list, and explicit std:: process handles.
package zc_tps_pkg;
  class zc_word;
    typedef bit [15:0] raw_t;
    static string tag = "word";
    rand raw_t raw;
    static function string describe();
      return tag;
    endfunction
    function new(string unused = "");
    endfunction
  endclass

  class zc_long extends zc_word;
    typedef bit [31:0] wide_t;
    rand wide_t wide;
    function new(string unused = "");
      super.new(unused);
    endfunction
  endclass

  // A holder whose element type's class scope gives its raw type and description.
  class zc_holder #(type E = zc_word);
    typedef E::raw_t raw_t;
    typedef zc_holder #(E) this_t;
    local static this_t m_default;
    E items[$];
    raw_t last_raw;

    static function this_t get_default();
      if (m_default == null) m_default = new();
      return m_default;
    endfunction

    function string what();
      return E::describe();
    endfunction

    function void add_new();
      E e = new();
      void'(e.randomize());
      last_raw = e.raw;
      items.push_back(e);
    endfunction
  endclass

  class zc_outer;
    class zc_inner;
      int depth;
      extern function int deeper(int by);
    endclass
    zc_inner in_h = new();
  endclass

  function int zc_outer::zc_inner::deeper(int by);
    depth += by;
    return depth;
  endfunction

  class zc_req;
    rand bit [7:0] addr, len;
    rand bit write;
    constraint c_len { len inside {[1:16]}; }
    constraint c_addr { addr < 8'h80; }
  endclass

  // Longer bursts, and the address rule replaced.
  class zc_long_req extends zc_req;
    constraint c_len { len inside {[17:64]}; }
    constraint c_addr { addr >= 8'h80; soft write == 1; }
  endclass
endpackage

module zc_tps_bench;
  import zc_tps_pkg::*;

  initial begin
    zc_holder #(zc_long) hl = zc_holder #(zc_long)::get_default();
    zc_holder #() hw = new();
    zc_outer o = new();
    zc_req r;
    zc_long_req lr = new();
    bit [7:0] addr = 8'h10;
    std::process self_p = std::process::self();
    std::process kid;

    hl.add_new();
    hw.add_new();
    r = lr;
    // Only addr may differ from its present value here; this.addr is the request's.
    if (!r.randomize() with (addr) { addr > this.len; addr != local::addr; }) $display("no solution");
    if (!lr.randomize() with { disable soft write; write == 0; }) $display("no solution");
    fork
      begin
        kid = std::process::self();
        #10;
      end
    join_none
    wait (kid != null);
    if (kid.status() != std::process::FINISHED) kid.kill();
    $display("%s %s %0d %0d %s", hl.what(), hw.what(), o.in_h.deeper(2), hl.last_raw,
             self_p.status() == std::process::RUNNING ? "running" : "not running");
  end
endmodule
