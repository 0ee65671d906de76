// A stimulus and scoreboard bench on the mlib46 library: packets of three layers drawn with
// inline rules, a loopback model, and in-order scoreboards over objects, words under a mask
// and structs.
`include "mlib46_macros.svh"

package s46_stim_pkg;
  import mlib46_pkg::*;

  // Packets of a test: a narrower kind range by override of the base rule's name, and a rule
  // switched off by the test.
  class s46_cfg_packet extends m46_packet;
    rand bit [1:0] vc;
    bit allow_long;

    `m46_register(s46_cfg_packet)

    constraint c_kind { hdr.kind inside {8'h20, 8'h21, 8'h30}; hdr.urgent == (vc == 0); }
    constraint c_vc { if (!allow_long) beats.size() <= 4; vc dist {0 := 1, [1:3] :/ 3}; }

    function new(string name = "s46_cfg_packet");
      super.new(name);
    endfunction
  endclass

  typedef m46_sb_inorder #(m46_packet, m46_cmp_object #(m46_packet)) s46_pkt_sb;
  typedef m46_sb_inorder #(m46_header_s, m46_cmp_builtin #(m46_header_s)) s46_hdr_sb;

  // Passes packets through unchanged, except every eleventh, whose header it damages.
  class s46_loopback;
    int unsigned n_seen;
    mailbox #(m46_packet) out = new();

    task put(m46_packet p);
      m46_packet q;
      $cast(q, p.clone());
      n_seen++;
      if (n_seen % 11 == 0) q.hdr.kind ^= 8'h01;
      #(p.total_gap() * 1ns);
      out.put(q);
    endtask
  endclass
endpackage

module tb_s46_sb_stim;
  import mlib46_pkg::*;
  import s46_stim_pkg::*;

  s46_pkt_sb pkt_sb = new("pkt_sb");
  s46_hdr_sb hdr_sb = new("hdr_sb");
  m46_data_sb word_sb = new("word_sb");
  s46_loopback loop = new();
  m46_stim_gen gen = new();

  initial begin : stimulus
    m46_packet p;
    bit [3:0] lanes[4];
    m46_packet::type_id::set_inst_override(m46_short_packet::get_type(), "gen.short*");
    for (int i = 0; i < 24; i++) begin
      automatic string name = i % 3 == 0 ? $sformatf("short_%0d", i) : $sformatf("pkt_%0d", i);
      gen.dir = i % 2 ? M46_READ : M46_WRITE;
      p = gen.make(name);
      if (i % 5 == 0) gen.redraw_body(p);
      if (i % 7 == 0) void'(gen.flip_dir(p));
      pkt_sb.write_expected(p);
      hdr_sb.write_expected(p.hdr);
      loop.put(p);
    end
    gen.pick_lanes(lanes);
    `m46_note("STIM", $sformatf("lanes %p, kind %h", lanes, gen.pick_kind(M46_READ)))
  end

  initial begin : check
    m46_packet got;
    forever begin
      loop.out.get(got);
      pkt_sb.write_actual(got);
      hdr_sb.write_actual(got.hdr);
    end
  end

  // Words compared under the mask of the data scoreboard: the top byte is free.
  initial begin : words
    m46_data_t w;
    repeat (16) begin
      void'(std::randomize(w) with { w[1:0] == 2'b00; });
      word_sb.write_expected(w);
      word_sb.write_actual({~w[31:24], w[23:0]});
    end
  end

  // Error packets: one beat poisoned, the header left alone unless asked for.
  initial begin : errors
    m46_error_packet e = new("err");
    s46_cfg_packet c = new("cfg");
    repeat (4) begin
      if (!e.randomize() with { corrupt_hdr -> beats.size() > 2; }) `m46_err("STIM", "error packet")
      if (e.n_poisoned != 1) `m46_err("STIM", $sformatf("%0d beats poisoned", e.n_poisoned))
    end
    c.c_vc.constraint_mode(0);
    c.allow_long = 1;
    if (!c.randomize()) `m46_err("STIM", "cfg packet")
    c.c_vc.constraint_mode(1);
    if (c.c_vc.constraint_mode() != 1) `m46_err("STIM", "constraint mode not restored")
    if (c.vc.rand_mode() != 1) `m46_err("STIM", "rand mode")
  end

  final begin
    m46_match_rec_s slow[$];
    m46_sb_stats #() stats = new(5);
    m46_sb_stats #(m46_match_rec_s)::rec_q_t recs;
    pkt_sb.report();
    hdr_sb.report();
    word_sb.report();
    pkt_sb.slowest(2, slow);
    pkt_sb.slowest(100, recs);
    stats.add_all(recs);
    stats.report("packets");
    if (!word_sb.passed()) $error("masked words mismatched");
    m46_log::summary();
  end
endmodule
