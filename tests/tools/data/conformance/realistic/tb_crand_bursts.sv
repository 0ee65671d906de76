// mode: sv2012
// Constrained-random generation of memory bursts: random and cyclic arrays sized by
// constraints, per-element and uniqueness rules, weighted distributions mixing := and :/,
// ordering hints, soft limits a test overrides, implications and if-else chains, ranges
// open to $ on either side, randomisation hooks, scope randomisation of locals, switching
// fields and blocks off, and in-line constraints that reach the caller's names through local::.
package crb_pkg;
  typedef enum bit [2:0] {CRB_FIXED, CRB_INCR, CRB_WRAP, CRB_STRIDE, CRB_RANDOM} crb_mode_e;
  typedef enum bit [1:0] {CRB_B1, CRB_B2, CRB_B4, CRB_B8} crb_size_e;

  localparam int unsigned CRB_MAX_LEN = 16;
  localparam bit [31:0] CRB_LOW_LIMIT = 32'h0000_1000;

  class crb_burst;
    rand crb_mode_e       mode;
    rand crb_size_e       size;
    rand bit [31:0]       start;
    rand int unsigned     len;
    rand bit [31:0]       addr [];
    rand bit [7:0]        data [];
    randc bit [3:0]       id;
    rand  bit [1:0]       lane_order [4];
    rand bit [3:0]        strobe [];
    rand int              stride;
    rand bit              is_write, locked;
    int unsigned          bytes;
    static int unsigned   made;
    bit [31:0]            window_lo = CRB_LOW_LIMIT, window_hi = 32'hffff_efff;

    constraint c_len {
      len inside {[1:CRB_MAX_LEN]};
      addr.size() == len;
      data.size() == len * (1 << size);
      strobe.size() == len;
      solve mode before len;
      solve size before data;
    }
    constraint c_mode_dist {
      mode dist {CRB_FIXED := 1, CRB_INCR := 6, [CRB_WRAP:CRB_STRIDE] :/ 2, CRB_RANDOM := 1};
      size dist {CRB_B1 :/ 1, [CRB_B2:CRB_B8] :/ 3};
    }
    constraint c_window {
      start inside {[window_lo:window_hi]};
      !(start inside {[32'h0000_8000:32'h0000_80ff]});
      foreach (addr[i]) addr[i] inside {[window_lo:$]};
    }
    constraint c_shape {
      if (mode == CRB_FIXED) {
        foreach (addr[i]) addr[i] == start;
      } else if (mode == CRB_INCR) {
        foreach (addr[i]) addr[i] == start + i * (1 << size);
      } else if (mode == CRB_WRAP) {
        len inside {2, 4, 8, 16};
        foreach (addr[i]) addr[i] == ((start & ~(len * (1 << size) - 1)) | ((start + i * (1 << size)) & (len * (1 << size) - 1)));
      } else if (mode == CRB_STRIDE) {
        stride inside {[-64:-1], [1:64]};
        foreach (addr[i]) i > 0 -> addr[i] == addr[i-1] + stride;
      } else {
        unique {addr};
        foreach (addr[i]) addr[i][1:0] == 0;
      }
    }
    constraint c_strobe {
      foreach (strobe[i]) {
        strobe[i] != 0;
        size == CRB_B1 -> $countones(strobe[i]) == 1;
        size == CRB_B8 -> strobe[i] == 4'hf;
      }
    }
    constraint c_lanes { unique {lane_order}; }
    constraint c_lock { soft locked == 0; locked -> is_write; locked -> len <= 4; }
    constraint c_data_soft { foreach (data[i]) soft data[i] inside {[8'h20:8'h7e]}; }
    constraint c_sum { data.sum() with (int'(item)) < 8000; }

    function void pre_randomize();
      if (mode == CRB_WRAP) c_shape.constraint_mode(1);
    endfunction

    function void post_randomize();
      bytes = len * (1 << size);
      made++;
    endfunction

    function string brief();
      return $sformatf("%s/%s id=%0d len=%0d @%h%s", mode.name(), size.name(), id, len, start,
                       locked ? " lock" : "");
    endfunction
  endclass

  class crb_locked_burst extends crb_burst;
    constraint c_lock { locked == 1; is_write == 1; len <= 4; }
    function void post_randomize();
      super.post_randomize();
      assert (locked) else $error("locked burst not locked");
    endfunction
  endclass

  class crb_gen;
    crb_burst proto;
    int unsigned max_len = 8;
    crb_mode_e only_mode;
    bit [31:0] base [$] = '{32'h1000, 32'h4000, 32'h9000};

    function new(crb_burst p = null);
      if (p == null) proto = new;
      else proto = p;
    endfunction

    function crb_burst next(int unsigned max_len = 0, bit force_mode = 0);
      crb_burst b = proto;
      int unsigned limit = (max_len == 0) ? this.max_len : max_len;
      if (!b.randomize() with {
            len <= local::limit;
            local::force_mode -> mode == local::only_mode;
            start inside {local::base} || start > local::base[$];
          })
        $error("randomize failed for %s", b.brief());
      return b;
    endfunction
  endclass
endpackage

module crb_tb;
  import crb_pkg::*;
  crb_gen gen;
  crb_burst b;
  crb_locked_burst lb;

  function automatic void pick_locals();
    int unsigned a, c;
    bit [7:0] q [3];
    bit ok;
    ok = std::randomize(a, c) with { a < c; c - a inside {[1:10]}; a dist {[0:9] :/ 1, [10:$] := 1}; };
    ok &= std::randomize(q) with { unique {q}; foreach (q[k]) q[k] < 8; };
    if (!ok) $warning("scope randomize failed");
    $display("a=%0d c=%0d q=%p", a, c, q);
  endfunction

  initial begin
    gen = new;
    repeat (4) begin
      b = gen.next();
      $display("%s", b.brief());
    end
    gen.only_mode = CRB_WRAP;
    b = gen.next(4, 1);
    b.c_data_soft.constraint_mode(0);
    b.id.rand_mode(0);
    b.rand_mode(0);
    b.len.rand_mode(1);
    b.addr.rand_mode(1);
    b.data.rand_mode(1);
    b.strobe.rand_mode(1);
    if (b.randomize(len, addr, data, strobe) with { len == 2; }) $display("%s", b.brief());
    if (b.c_window.constraint_mode() == 1) $display("window on");
    b.rand_mode(1);
    b.constraint_mode(1);
    lb = new;
    gen = new(lb);
    b = gen.next(.max_len(3));
    if (b.randomize(null)) $display("check only passed");
    if (!b.randomize() with { soft len == 1; locked == 1; }) $display("conflict");
    pick_locals();
    $display("made %0d", crb_burst::made);
  end
endmodule
