// Verification IP for a valid/ready stream: an interface with driver and monitor clocking
// blocks, protocol checks and coverage inside it, a package with the configuration, item,
// driver, monitor and scoreboard classes on virtual interfaces of its modports, and a bench
// that loops the stream through a register slice.
interface vip44_stream_if #(parameter int DW = 8, parameter int MAX_WAIT = 16, parameter int MAX_BEATS = 64)
  (input logic clk, input logic rst_n);
  logic          valid;
  logic          ready;
  logic [DW-1:0] data;
  logic          last;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output valid, data, last;
    input  ready;
  endclocking

  clocking rsp_cb @(posedge clk);
    default input #1step output #1;
    input  valid, data, last;
    output ready;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #1step;
    input valid, ready, data, last;
  endclocking

  modport drv_mp (clocking drv_cb, input rst_n);
  modport rsp_mp (clocking rsp_cb, input rst_n);
  modport mon_mp (clocking mon_cb, input rst_n);
  modport src_mp (output valid, data, last, input ready, input clk, rst_n);
  modport snk_mp (input valid, data, last, output ready, input clk, rst_n);

  // Protocol checks.
  sequence s_xfer;
    valid && ready;
  endsequence

  sequence s_wait;
    valid && !ready;
  endsequence

  // A beat offered stays offered, unchanged, until taken.
  property p_hold;
    @(posedge clk) disable iff (!rst_n) s_wait |=> valid && $stable(data) && $stable(last);
  endproperty
  a_hold: assert property (p_hold) else $error("%m: valid dropped or data changed before ready");

  // Once offered, valid stays up throughout the wait for ready.
  property p_valid_until_ready;
    @(posedge clk) disable iff (!rst_n) $rose(valid) |-> valid throughout (ready [->1]);
  endproperty
  a_valid_until_ready: assert property (p_valid_until_ready);

  // The slave takes an offered beat within MAX_WAIT cycles.
  property p_ready_in_time;
    @(posedge clk) disable iff (!rst_n) $rose(valid) |-> (ready [->1]) within (1'b1 [*1:MAX_WAIT]);
  endproperty
  a_ready_in_time: assert property (p_ready_in_time);

  // The first transfer after an offer ends its wait; no second transfer is claimed.
  property p_first_xfer;
    @(posedge clk) disable iff (!rst_n) $rose(valid) |-> first_match(##[0:MAX_WAIT] s_xfer) ##0 !$isunknown(data);
  endproperty
  a_first_xfer: assert property (p_first_xfer);

  // While waiting, valid holds as long as the wait lasts: both end together.
  property p_wait_ends_on_ready;
    @(posedge clk) disable iff (!rst_n)
      $rose(s_wait) |-> (valid [*1:$]) intersect (!ready [*0:$] ##1 ready);
  endproperty
  a_wait_ends_on_ready: assert property (p_wait_ends_on_ready);

  // A frame has at most MAX_BEATS beats: counted in a local variable from its first beat.
  sequence s_frame_beats(int unsigned max_beats);
    int unsigned beats;
    (s_xfer && !last, beats = 1)
      ##1 ((s_xfer && !last) [->1], beats = beats + 1) [*0:$]
      ##1 (s_xfer && last) [->1]
      ##0 (beats + 1 <= max_beats);
  endsequence

  property p_frame_len;
    @(posedge clk) disable iff (!rst_n) (s_xfer && !last && !$past(valid && ready && !last)) |-> s_frame_beats(MAX_BEATS);
  endproperty
  a_frame_len: assert property (p_frame_len);

  // A frame whose last beat repeats the data of its first.
  property p_first_data_kept;
    logic [DW-1:0] first;
    @(posedge clk) disable iff (!rst_n)
      (s_xfer && !last, first = data) ##1 (s_xfer && last) [->1] ##0 (data == first);
  endproperty
  c_first_data_kept: cover property (p_first_data_kept);

  a_no_x: assert property (@(posedge clk) disable iff (!rst_n) valid |-> !$isunknown({data, last}));
  c_back_to_back: cover property (@(posedge clk) disable iff (!rst_n) s_xfer ##1 s_xfer ##1 s_xfer);

  // Coverage of the handshake states, the frame ends and the data ranges.
  covergroup cg_stream @(posedge clk);
    option.per_instance = 1;
    cp_hs: coverpoint {valid, ready} iff (rst_n) {
      bins idle   = {2'b00};
      bins early  = {2'b01};
      bins stall  = {2'b10};
      bins xfer   = {2'b11};
      bins stall_then_xfer = (2'b10 => 2'b11);
    }
    cp_last: coverpoint last iff (rst_n && valid && ready) {
      bins mid = {1'b0};
      bins eof = {1'b1};
    }
    cp_data: coverpoint data iff (rst_n && valid && ready) {
      bins zero = {0};
      bins low  = {[1:15]};
      bins high = {[16:$]};
    }
    x_hs_last: cross cp_hs, cp_last {
      ignore_bins no_beat = binsof(cp_hs) intersect {2'b00, 2'b01};
    }
  endgroup
  cg_stream cov = new();
endinterface

package vip44_stream_pkg;
  // A table of virtual interfaces by name, through which a bench hands its interfaces to the
  // components it builds.
  class vif_store #(type VIF = virtual vip44_stream_if);
    static VIF entries[string];

    static function void set(string name, VIF vif);
      entries[name] = vif;
    endfunction

    static function bit get(string name, output VIF vif);
      if (!entries.exists(name)) return 1'b0;
      vif = entries[name];
      return 1'b1;
    endfunction
  endclass

  typedef vif_store #(virtual vip44_stream_if #(.DW(8)).drv_mp) drv_store;
  typedef vif_store #(virtual vip44_stream_if #(.DW(8)).mon_mp) mon_store;

  class stream_cfg;
    int unsigned max_idle = 2;
    int unsigned ready_percent = 70;
    int unsigned max_frame = 8;
    bit          active = 1'b1;

    function new(int unsigned max_idle = 2, int unsigned ready_percent = 70);
      this.max_idle = max_idle;
      this.ready_percent = ready_percent;
    endfunction

    function string describe();
      return $sformatf("idle<=%0d ready=%0d%% frame<=%0d %s", max_idle, ready_percent, max_frame,
                       active ? "active" : "passive");
    endfunction
  endclass

  class stream_frame #(int DW = 8);
    rand bit [DW-1:0] beats[$];
    int unsigned max_len = 8;

    constraint c_len { beats.size() inside {[1:max_len]}; }

    function bit compare(stream_frame #(DW) other);
      if (other.beats.size() != beats.size()) return 1'b0;
      foreach (beats[i])
        if (beats[i] !== other.beats[i]) return 1'b0;
      return 1'b1;
    endfunction
  endclass

  class stream_driver #(int DW = 8);
    typedef stream_frame #(DW) frame_t;
    virtual vip44_stream_if #(.DW(DW)).drv_mp vif;
    stream_cfg cfg;
    mailbox #(frame_t) todo;

    function new(virtual vip44_stream_if #(.DW(DW)).drv_mp vif, stream_cfg cfg);
      this.vif = vif;
      this.cfg = cfg;
      todo = new();
    endfunction

    task reset_bus();
      vif.drv_cb.valid <= 1'b0;
      vif.drv_cb.last  <= 1'b0;
      vif.drv_cb.data  <= '0;
      wait (vif.rst_n === 1'b1);
      @(vif.drv_cb);
    endtask

    task send(frame_t f);
      foreach (f.beats[i]) begin
        repeat ($urandom_range(cfg.max_idle)) @(vif.drv_cb);
        vif.drv_cb.valid <= 1'b1;
        vif.drv_cb.data  <= f.beats[i];
        vif.drv_cb.last  <= i == f.beats.size() - 1;
        do @(vif.drv_cb); while (vif.drv_cb.ready !== 1'b1);
        vif.drv_cb.valid <= 1'b0;
      end
    endtask

    task run();
      frame_t f;
      reset_bus();
      forever begin
        todo.get(f);
        send(f);
      end
    endtask
  endclass

  class stream_responder #(int DW = 8);
    virtual vip44_stream_if #(.DW(DW)).rsp_mp vif;
    stream_cfg cfg;

    function new(virtual vip44_stream_if #(.DW(DW)).rsp_mp vif, stream_cfg cfg);
      this.vif = vif;
      this.cfg = cfg;
    endfunction

    task run();
      vif.rsp_cb.ready <= 1'b0;
      forever begin
        @(vif.rsp_cb);
        vif.rsp_cb.ready <= $urandom_range(99) < cfg.ready_percent;
      end
    endtask
  endclass

  class stream_monitor #(int DW = 8);
    typedef stream_frame #(DW) frame_t;
    virtual vip44_stream_if #(.DW(DW)).mon_mp vif;
    mailbox #(frame_t) seen;
    int unsigned beats_seen;

    function new(virtual vip44_stream_if #(.DW(DW)).mon_mp vif);
      this.vif = vif;
      seen = new();
    endfunction

    task run();
      frame_t f = new();
      forever begin
        @(vif.mon_cb);
        if (vif.rst_n && vif.mon_cb.valid && vif.mon_cb.ready) begin
          beats_seen++;
          f.beats.push_back(vif.mon_cb.data);
          if (vif.mon_cb.last) begin
            seen.put(f);
            f = new();
          end
        end
      end
    endtask
  endclass

  class stream_scoreboard #(int DW = 8);
    typedef stream_frame #(DW) frame_t;
    mailbox #(frame_t) expected, actual;
    int unsigned matched, mismatched;

    function new(mailbox #(frame_t) expected, mailbox #(frame_t) actual);
      this.expected = expected;
      this.actual = actual;
    endfunction

    task run();
      frame_t want, got;
      forever begin
        actual.get(got);
        expected.get(want);
        if (want.compare(got)) matched++;
        else begin
          mismatched++;
          $error("frame mismatch: %0d beats expected, %0d seen", want.beats.size(), got.beats.size());
        end
      end
    endtask
  endclass
endpackage

// A register slice between two stream interfaces.
module vip44_stream_slice #(parameter int DW = 8) (vip44_stream_if.snk_mp in, vip44_stream_if.src_mp out);
  assign in.ready = !out.valid || out.ready;
  always_ff @(posedge in.clk or negedge in.rst_n)
    if (!in.rst_n) begin
      out.valid <= 1'b0;
      out.data  <= '0;
      out.last  <= 1'b0;
    end else if (in.ready) begin
      out.valid <= in.valid;
      out.data  <= in.data;
      out.last  <= in.last;
    end
endmodule

module tb_vip44_stream;
  import vip44_stream_pkg::*;

  logic clk = 1'b0, rst_n = 1'b0;
  always #5 clk = ~clk;
  initial #42 rst_n = 1'b1;

  vip44_stream_if #(.DW(8)) up (.clk, .rst_n);
  vip44_stream_if #(.DW(8)) down (.clk, .rst_n);
  vip44_stream_slice #(.DW(8)) dut (.in(up.snk_mp), .out(down.src_mp));

  stream_cfg cfg;
  virtual vip44_stream_if #(.DW(8)).drv_mp up_drv;
  stream_driver #(8) drv;
  stream_responder #(8) rsp;
  stream_monitor #(8) mon_in, mon_out;
  stream_scoreboard #(8) sb;

  initial begin
    stream_frame #(8) f;
    drv_store::set("up", up.drv_mp);
    mon_store::set("up", up.mon_mp);
    vif_store #(virtual vip44_stream_if #(.DW(8)).rsp_mp)::set("down", down.rsp_mp);
    cfg = new(.max_idle(1), .ready_percent(60));
    if (!drv_store::get("up", up_drv)) $fatal(1, "no driver interface");
    drv = new(up_drv, cfg);
    rsp = new(down.rsp_mp, cfg);
    mon_in = new(up.mon_mp);
    mon_out = new(down.mon_mp);
    sb = new(mon_in.seen, mon_out.seen);
    $display("stream bench: %s", cfg.describe());
    fork
      drv.run();
      rsp.run();
      mon_in.run();
      mon_out.run();
      sb.run();
    join_none
    repeat (20) begin
      f = new();
      if (!f.randomize() with { beats.size() <= cfg.max_frame; }) $fatal(1, "randomize failed");
      drv.todo.put(f);
    end
    wait (sb.matched + sb.mismatched == 20);
    $display("frames matched %0d, beats %0d, coverage %0.1f%%", sb.matched, mon_out.beats_seen,
             up.cov.get_inst_coverage());
    $finish;
  end
endmodule
