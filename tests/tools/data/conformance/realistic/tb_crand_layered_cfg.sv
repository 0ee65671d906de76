// Constrained-random configuration of a DMA engine in layers: a base descriptor class, derived
// classes that add and override constraints, randc channel numbers, dynamic arrays sized by
// constraints, unique sets, weighted distributions with := and :/, implication and if-else,
// ranges open at either end, solve-before ordering, soft defaults overridden inline, functions
// called from constraints, pre/post randomize hooks, and the rand_mode/constraint_mode controls.
package dma_rand_pkg;
  typedef enum bit [1:0] {XF_MEM2MEM, XF_MEM2DEV, XF_DEV2MEM, XF_LOOP} xfer_e;

  class dma_desc;
    rand xfer_e kind;
    rand bit [47:0] src, dst;
    rand int unsigned len;
    rand bit [3:0] burst_log2;
    rand bit [7:0] chunk[];
    randc bit [2:0] channel;
    rand bit irq_on_done;
    int unsigned max_len = 4096;
    static int unsigned made;
    bit [47:0] dev_window_lo = 48'hF000_0000_0000;

    constraint c_len_soft { soft len inside {[64:1024]}; }
    constraint c_len_hard { len > 0; len <= max_len; len % 4 == 0; }
    constraint c_kind {
      kind dist {XF_MEM2MEM := 4, [XF_MEM2DEV:XF_DEV2MEM] :/ 4, XF_LOOP := 1};
    }
    constraint c_addr {
      solve kind before src, dst;
      if (kind == XF_MEM2DEV) {
        dst inside {[dev_window_lo:$]};
        src inside {[$:dev_window_lo - 1]};
      } else if (kind == XF_DEV2MEM) {
        src inside {[dev_window_lo:$]};
        dst < dev_window_lo;
      } else {
        src < dev_window_lo;
        dst < dev_window_lo;
        kind == XF_LOOP -> src == dst;
        kind == XF_MEM2MEM -> (src + len <= dst) || (dst + len <= src);
      }
      src[1:0] == 0;
      dst[1:0] == 0;
    }
    constraint c_chunks {
      chunk.size() == (len + 255) / 256;
      foreach (chunk[i]) {
        chunk[i] inside {[1:8]};
        i > 0 -> chunk[i] <= chunk[i-1];
      }
      chunk.sum() with (int'(item)) <= 4 * chunk.size();
    }
    constraint c_burst { burst_log2 <= log2_ceil(len); }

    function int unsigned log2_ceil(int unsigned v);
      return v <= 1 ? 0 : $clog2(v);
    endfunction

    function void pre_randomize();
      made++;
    endfunction

    function void post_randomize();
      if (kind == XF_LOOP) irq_on_done = 1;
    endfunction

    virtual function string sprint();
      return $sformatf("ch%0d %s %h->%h len %0d bursts 2^%0d chunks %p", channel, kind.name(), src, dst, len,
                       burst_log2, chunk);
    endfunction
  endclass

  // Scatter-gather descriptors: a list of segments whose lengths add up to the length.
  class sg_desc extends dma_desc;
    rand int unsigned seg_len[];
    rand bit [47:0] seg_addr[];
    rand bit [3:0] seg_ids[4];

    constraint c_len_soft { soft len inside {[1024:4096]}; }
    constraint c_segs {
      seg_len.size() inside {[2:6]};
      seg_addr.size() == seg_len.size();
      seg_len.sum() == len;
      foreach (seg_len[i]) seg_len[i] inside {[16:2048]} && seg_len[i] % 16 == 0;
      foreach (seg_addr[i]) seg_addr[i][3:0] == 4'h0;
      unique {seg_addr};
      unique {seg_ids};
      unique {seg_ids[0], seg_ids[1], burst_log2};
    }

    virtual function string sprint();
      return {super.sprint(), $sformatf(" segs %p", seg_len)};
    endfunction
  endclass

  // A descriptor for a device that only takes short transfers.
  class short_dev_desc extends dma_desc;
    constraint c_short { len <= 128; kind != XF_MEM2MEM; }
    constraint c_kind { kind inside {XF_MEM2DEV, XF_DEV2MEM}; }
  endclass
endpackage

module tb_crand_layered_cfg;
  import dma_rand_pkg::*;

  initial begin
    dma_desc d = new();
    sg_desc sg = new();
    short_dev_desc sd = new();
    dma_desc pool[$];
    bit [2:0] channels_seen[$];
    int unsigned limit = 512;
    int unsigned pick;
    bit [7:0] a, b, c;

    repeat (8) begin
      if (!d.randomize()) $error("dma_desc: randomize failed");
      channels_seen.push_back(d.channel);
      pool.push_back(d);
      d = new();
    end
    if (channels_seen.unique().size() != channels_seen.size()) $error("randc repeated a channel early");

    // Inline constraints: local:: names the caller's variables, plain names the object's.
    if (!sg.randomize() with { len <= local::limit * 4; kind == XF_MEM2MEM; seg_len.size() == 3; })
      $error("sg_desc: randomize failed");
    if (!sd.randomize() with { len == 64; }) $error("short_dev_desc: randomize failed");

    // The soft default gives way to an inline value.
    if (!d.randomize() with { len == 4000; }) $error("soft length not overridden");

    // Turning controls off and on.
    d.c_chunks.constraint_mode(0);
    d.chunk.rand_mode(0);
    if (d.c_chunks.constraint_mode() != 0) $error("constraint_mode query");
    void'(d.randomize());
    d.c_chunks.constraint_mode(1);
    d.chunk.rand_mode(1);
    d.rand_mode(0);
    d.len.rand_mode(1);
    void'(d.randomize(len));
    d.rand_mode(1);
    if (d.randomize(null) != 1) $error("check-only randomize failed");

    // Scope randomisation of plain variables.
    if (!std::randomize(a, b, c) with { a < b; b < c; c - a inside {[2:10]}; unique {a, b, c}; })
      $error("std::randomize failed");
    if (!std::randomize(pick) with { pick dist {0 := 1, [1:9] :/ 9}; }) $error("pick failed");

    foreach (pool[i]) $display("%s", pool[i].sprint());
    $display("%s", sg.sprint());
    $display("made %0d descriptors", dma_desc::made);
  end
endmodule
