// Stimulus and coverage of a packet engine: layered constraints with distributions, ordering,
// implications, loops over arrays, soft defaults and uniqueness, inline constraints that mix
// object and local names, switching constraints and random variables on and off, and
// covergroups with ranged, array, wildcard, illegal and ignored bins, transitions, crosses
// narrowed with binsof and intersect, guards, options and sampling arguments.
package rl_rc_pkg;
  typedef enum bit [2:0] {OP_NOP, OP_RD, OP_WR, OP_RMW, OP_FLUSH, OP_CFG} op_e;
  typedef enum {SZ_B = 1, SZ_H = 2, SZ_W = 4, SZ_D = 8} size_e;
  localparam int unsigned MAX_BURST = 16;

  class rl_rc_header;
    rand bit [3:0] channel;
    rand bit [1:0] qos;
    randc bit [2:0] tag;
    constraint c_chan { channel inside {[0:7], 12, [14:15]}; }
    constraint c_qos_soft { soft qos == 2'd1; }
  endclass

  class rl_rc_packet;
    rand op_e op;
    rand size_e size;
    rand bit [31:0] addr;
    rand int unsigned burst;
    rand bit [7:0] payload [];
    rand bit [7:0] ids [4];
    rand bit parity_err;
    rand rl_rc_header hdr;
    int unsigned pre_count, post_count;
    bit [7:0] checksum;
    bit [31:0] region_lo = 32'h1000, region_hi = 32'h1fff;

    constraint c_op_dist {
      op dist { OP_NOP := 1, [OP_RD:OP_WR] :/ 8, OP_RMW := 2, OP_FLUSH := 1, OP_CFG := 1 };
    }
    constraint c_burst {
      burst inside {[1:MAX_BURST]};
      burst dist { 1 := 40, [2:4] :/ 40, [5:MAX_BURST] :/ 20 };
      (op == OP_NOP || op == OP_FLUSH) -> burst == 1;
    }
    constraint c_payload {
      solve op before payload;
      solve burst before payload;
      if (op inside {OP_WR, OP_RMW}) {
        payload.size() == burst * size;
      } else if (op == OP_CFG) {
        payload.size() == 4;
      } else {
        payload.size() == 0;
      }
      foreach (payload[i]) {
        i > 0 -> payload[i] != payload[i - 1];
        payload[i] inside {[8'h20:8'h7e]};
      }
    }
    constraint c_addr {
      solve size before addr;
      (addr[2:0] & (size - 1)) == 0;
      op == OP_CFG -> addr inside {[region_lo:region_hi]};
      !(addr inside {[32'hffff_0000:32'hffff_ffff]});
    }
    constraint c_ids { unique { ids }; foreach (ids[k]) ids[k] < 8'd64; }
    constraint c_err { soft parity_err == 0; }

    function new();
      hdr = new;
    endfunction

    function void pre_randomize();
      pre_count++;
    endfunction

    function void post_randomize();
      checksum = payload.xor() ^ addr[7:0];
      post_count++;
    endfunction

    function int unsigned bytes();
      return payload.size();
    endfunction
  endclass

  // A packet aimed at errors: turns off the soft default and widens the address range.
  class rl_rc_err_packet extends rl_rc_packet;
    constraint c_err { parity_err dist { 0 := 3, 1 := 1 }; }
    constraint c_addr_low { addr < 32'h0001_0000; }
  endclass

  class rl_rc_stats;
    covergroup cg_pkt with function sample(rl_rc_packet p, bit is_retry);
      option.per_instance = 1;
      option.goal = 90;
      option.comment = "packet mix";
      type_option.merge_instances = 1;
      cp_op : coverpoint p.op {
        bins reads = {OP_RD};
        bins writes = {OP_WR, OP_RMW};
        bins other [] = {OP_NOP, OP_FLUSH, OP_CFG};
        bins misc = default;
      }
      cp_burst : coverpoint p.burst {
        bins single = {1};
        bins short_b [2] = {[2:4]};
        bins long_b = {[5:$]};
        ignore_bins huge = {[MAX_BURST + 1:$]};
      }
      cp_size : coverpoint p.size;
      cp_align : coverpoint p.addr[3:0] {
        wildcard bins word = {4'b??00};
        wildcard bins odd = {4'b???1};
        bins rest = default;
      }
      cp_retry : coverpoint is_retry iff (p.op != OP_NOP);
      cp_seq : coverpoint p.op {
        bins rd_after_wr = (OP_WR => OP_RD);
        bins wr_burst = (OP_WR [* 3]);
        bins rmw_chain = (OP_RD => OP_WR => OP_RD), (OP_RMW [-> 2]);
        bins flush_gap = (OP_FLUSH => OP_NOP [* 1:3] => OP_RD);
        bins cfg_any = (OP_CFG [= 2]);
      }
      x_op_size : cross cp_op, cp_size {
        ignore_bins no_size = binsof (cp_op.other);
        bins wide_writes = binsof (cp_op.writes) && binsof (cp_size) intersect {SZ_W, SZ_D};
        illegal_bins narrow_cfg = binsof (cp_op) intersect {OP_CFG} && !binsof (cp_size) intersect {SZ_W};
      }
      x_retry : cross cp_op, cp_retry iff (!p.parity_err);
    endgroup

    covergroup cg_hdr (ref rl_rc_header h, input int unsigned weight_in);
      option.weight = weight_in;
      option.at_least = 2;
      coverpoint h.channel {
        bins low [] = {[0:3]};
        bins mid = {[4:7]};
        bins top [2] = {12, 14, 15};
      }
      coverpoint h.qos { option.weight = 0; }
      tag_cp : coverpoint h.tag { bins all [] = {[0:$]}; }
    endgroup

    rl_rc_header hdr_ref;

    function new();
      cg_pkt = new;
      hdr_ref = new;
      cg_hdr = new(hdr_ref, 2);
    endfunction

    function void record(rl_rc_packet p, bit retry);
      cg_pkt.sample(p, retry);
      hdr_ref.channel = p.hdr.channel;
      hdr_ref.qos = p.hdr.qos;
      hdr_ref.tag = p.hdr.tag;
      cg_hdr.sample();
    endfunction

    function real score();
      return (cg_pkt.get_inst_coverage() + cg_hdr.get_coverage()) / 2.0;
    endfunction
  endclass
endpackage

module rl_rc_test;
  import rl_rc_pkg::*;

  bit clk;
  bit [1:0] state;

  covergroup cg_sig @(posedge clk);
    cp_state : coverpoint state {
      bins idle = {0};
      bins busy [] = {[1:3]};
      bins back = (3 => 0), (2 => 0);
    }
  endgroup

  cg_sig sig_cov = new;
  rl_rc_stats stats = new;
  rl_rc_packet pkt = new;
  rl_rc_err_packet epkt = new;
  int unsigned max_burst = 8;
  int failures;

  always #5 clk = ~clk;
  always @(posedge clk) state <= state + 1;

  initial begin
    repeat (40) begin
      if (!pkt.randomize()) failures++;
      stats.record(pkt, 0);
    end
    // Inline constraints naming locals of the caller next to members of the object.
    repeat (10) begin
      automatic bit [31:0] base = 32'h0000_4000;
      if (!pkt.randomize() with { op == OP_WR; burst <= local::max_burst; addr >= base; addr < base + 'h100; })
        failures++;
      stats.record(pkt, 1);
    end
    // Only some variables random, the rest held.
    if (!pkt.randomize(addr, burst)) failures++;
    pkt.c_op_dist.constraint_mode(0);
    pkt.op.rand_mode(0);
    pkt.op = OP_CFG;
    if (!pkt.randomize()) failures++;
    if (pkt.c_op_dist.constraint_mode() != 0 || pkt.op.rand_mode() != 0) failures++;
    pkt.constraint_mode(1);
    pkt.rand_mode(1);
    pkt.hdr.rand_mode(0);
    void'(pkt.randomize() with { size == SZ_W; soft burst == 2; });
    // Checks only: randomize with no variables checks the constraints hold.
    if (pkt.randomize(null) == 0) $display("constraints violated");
    repeat (8) begin
      if (!epkt.randomize() with { parity_err -> op != OP_CFG; }) failures++;
      stats.record(epkt, epkt.parity_err);
    end
    begin
      int unsigned vals [8];
      int unsigned total;
      if (!std::randomize(vals, total) with {
            foreach (vals[i]) vals[i] inside {[1:10]};
            total == vals.sum();
            vals.sum() with (int'(item > 5)) >= 2;
          })
        failures++;
    end
    $display("coverage %0.2f failures %0d pre %0d post %0d", stats.score(), failures, pkt.pre_count, pkt.post_count);
    $finish;
  end
endmodule
