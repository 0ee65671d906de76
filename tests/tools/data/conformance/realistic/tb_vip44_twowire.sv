// Verification IP for a two-wire serial bus (open-drain clock and data lines with pull-ups,
// start and stop conditions, 8-bit bytes with an acknowledge bit): an interface sampling the
// lines on an oversampling clock, with controller and monitor clocking blocks and modports,
// protocol checks and coverage; a package with the configuration, controller and monitor
// classes; a target model and a bench.
interface vip44_tw_if #(parameter int HOLD = 4, parameter int MAX_BYTE_CYCLES = 400) (input logic clk, input logic rst_n);
  tri1  scl, sda;
  logic scl_low, sda_low;   // 1 pulls a line low
  logic tgt_sda_low;

  assign scl = scl_low ? 1'b0 : 1'bz;
  assign sda = sda_low ? 1'b0 : 1'bz;
  assign sda = tgt_sda_low ? 1'b0 : 1'bz;

  clocking ctl_cb @(posedge clk);
    default input #1step output #0;
    output scl_low, sda_low;
    input  scl, sda;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #1step;
    input scl, sda;
  endclocking

  modport ctl_mp (clocking ctl_cb, input rst_n);
  modport mon_mp (clocking mon_cb, input rst_n);
  modport tgt_mp (input scl, sda, output tgt_sda_low, input clk, rst_n);

  // Bus state seen by the checks and the coverage.
  typedef enum logic [1:0] {IDLE, ADDR, DATA, ACK} bus_state_e;
  bus_state_e state;
  logic [3:0] bit_count;
  logic       in_frame;

  wire start_cond = scl && $past(scl) && $fell(sda);
  wire stop_cond  = scl && $past(scl) && $rose(sda);

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state <= IDLE;
      bit_count <= '0;
      in_frame <= 1'b0;
    end else if (start_cond) begin
      state <= ADDR;
      bit_count <= '0;
      in_frame <= 1'b1;
    end else if (stop_cond) begin
      state <= IDLE;
      in_frame <= 1'b0;
    end else if ($rose(scl) && in_frame) begin
      if (bit_count == 4'd8) begin
        bit_count <= '0;
        state <= DATA;
      end else begin
        bit_count <= bit_count + 1'b1;
        state <= bit_count == 4'd7 ? ACK : state;
      end
    end

  sequence s_start;
    scl && $past(scl) && $fell(sda);
  endsequence

  sequence s_stop;
    scl && $past(scl) && $rose(sda);
  endsequence

  sequence s_scl_rise;
    $rose(scl);
  endsequence

  // Data changes only while the clock is low, except for start and stop conditions.
  property p_sda_stable;
    @(posedge clk) disable iff (!rst_n || !in_frame)
      scl && $past(scl) && !$stable(sda) |-> $fell(sda) || $rose(sda) ##0 (start_cond || stop_cond);
  endproperty
  a_sda_stable: assert property (p_sda_stable) else $error("%m: data changed while the clock was high");

  // After a start the data line stays low throughout the hold time before the clock falls.
  property p_start_hold;
    @(posedge clk) disable iff (!rst_n) s_start |-> (!sda) throughout (##[1:HOLD] $fell(scl));
  endproperty
  a_start_hold: assert property (p_start_hold);

  // The address byte: eight clock rises shift the address and direction into a local variable,
  // the ninth carries the acknowledge.
  property p_addr_byte;
    logic [7:0] shifted;
    @(posedge clk) disable iff (!rst_n)
      (s_start, shifted = 8'h00) |->
        ((s_scl_rise [->1], shifted = {shifted[6:0], sda}) [*8])
        ##1 (s_scl_rise [->1])
        ##0 (sda == 1'b0 || shifted[7:1] != 7'h00);
  endproperty
  a_addr_byte: assert property (p_addr_byte) else $warning("%m: general call not acknowledged");

  // A byte and its acknowledge fit in MAX_BYTE_CYCLES: nine clock rises within that window.
  property p_byte_time;
    @(posedge clk) disable iff (!rst_n) s_start |-> ((s_scl_rise [->9]) within (1'b1 [*1:MAX_BYTE_CYCLES]));
  endproperty
  a_byte_time: assert property (p_byte_time);

  // The first stop after a start ends the frame, and the bus is idle the cycle after it.
  property p_stop_ends_frame;
    @(posedge clk) disable iff (!rst_n) s_start |-> first_match(##[1:$] s_stop) ##1 !in_frame;
  endproperty
  a_stop_ends_frame: assert property (p_stop_ends_frame);

  // Both lines stay high throughout an idle bus between a stop and the next start.
  property p_idle_lines;
    @(posedge clk) disable iff (!rst_n)
      s_stop ##1 !in_frame |-> (scl && sda) [*0:$] intersect (##[0:$] s_start or ##[0:$] !in_frame);
  endproperty
  c_idle_lines: cover property (p_idle_lines);

  a_known: assert property (@(posedge clk) disable iff (!rst_n) !$isunknown({scl, sda}));
  c_repeated_start: cover property (@(posedge clk) disable iff (!rst_n) s_start ##[1:$] s_start ##[1:$] s_stop);

  covergroup cg_lines @(posedge clk);
    option.per_instance = 1;
    option.comment = "two-wire line states";
    cp_scl: coverpoint scl iff (rst_n) { bins low = {1'b0}; bins high = {1'b1}; }
    cp_sda: coverpoint sda iff (rst_n) { bins low = {1'b0}; bins high = {1'b1}; }
    cp_state: coverpoint state iff (rst_n) {
      bins idle = {IDLE};
      bins busy[] = {ADDR, DATA, ACK};
      bins addr_then_data = (ADDR => ACK => DATA);
    }
    cp_bits: coverpoint bit_count iff (in_frame) { bins each[] = {[0:8]}; illegal_bins over = {[9:15]}; }
    x_lines: cross cp_scl, cp_sda;
    x_state_sda: cross cp_state, cp_sda {
      ignore_bins idle_low = binsof(cp_state.idle) && binsof(cp_sda.low);
    }
  endgroup
  cg_lines cov = new();
endinterface

package vip44_tw_pkg;
  typedef enum bit {WRITE = 1'b0, READ = 1'b1} dir_e;

  class tw_cfg;
    int unsigned half_period = 5;  // oversampling cycles per half clock period
    bit          check_ack = 1'b1;
    bit [6:0]    target_addr = 7'h2a;

    function new(int unsigned half_period = 5);
      this.half_period = half_period;
    endfunction
  endclass

  class tw_transfer;
    rand bit [6:0] addr;
    rand dir_e     dir;
    rand bit [7:0] bytes[];
    bit            acked[$];

    constraint c_len { bytes.size() inside {[1:4]}; }

    function string sprint();
      return $sformatf("%s %02h, %0d bytes", dir.name(), addr, bytes.size());
    endfunction
  endclass

  class tw_controller;
    virtual vip44_tw_if.ctl_mp vif;
    tw_cfg cfg;

    function new(virtual vip44_tw_if.ctl_mp vif, tw_cfg cfg);
      this.vif = vif;
      this.cfg = cfg;
    endfunction

    task wait_half();
      repeat (cfg.half_period) @(vif.ctl_cb);
    endtask

    task idle();
      vif.ctl_cb.scl_low <= 1'b0;
      vif.ctl_cb.sda_low <= 1'b0;
      wait_half();
    endtask

    task start();
      vif.ctl_cb.sda_low <= 1'b0;
      vif.ctl_cb.scl_low <= 1'b0;
      wait_half();
      vif.ctl_cb.sda_low <= 1'b1;
      wait_half();
      vif.ctl_cb.scl_low <= 1'b1;
      wait_half();
    endtask

    task stop();
      vif.ctl_cb.sda_low <= 1'b1;
      wait_half();
      vif.ctl_cb.scl_low <= 1'b0;
      wait_half();
      vif.ctl_cb.sda_low <= 1'b0;
      wait_half();
    endtask

    task clock_bit(input bit out, output bit in);
      vif.ctl_cb.sda_low <= !out;
      wait_half();
      vif.ctl_cb.scl_low <= 1'b0;
      do @(vif.ctl_cb); while (vif.ctl_cb.scl !== 1'b1);  // a target may stretch the clock
      wait_half();
      in = vif.ctl_cb.sda;
      vif.ctl_cb.scl_low <= 1'b1;
    endtask

    task write_byte(input bit [7:0] b, output bit ack);
      bit ignored, nack;
      for (int i = 7; i >= 0; i--) clock_bit(b[i], ignored);
      clock_bit(1'b1, nack);
      ack = !nack;
    endtask

    task read_byte(output bit [7:0] b, input bit last);
      bit echoed;
      for (int i = 7; i >= 0; i--) clock_bit(1'b1, b[i]);
      clock_bit(last, echoed);  // the controller's own acknowledge: low except after the last byte
    endtask

    task run(tw_transfer t);
      bit ack;
      start();
      write_byte({t.addr, t.dir}, ack);
      t.acked.push_back(ack);
      if (ack)
        foreach (t.bytes[i]) begin
          if (t.dir == WRITE) begin
            write_byte(t.bytes[i], ack);
            t.acked.push_back(ack);
            if (!ack) break;
          end else read_byte(t.bytes[i], i == t.bytes.size() - 1);
        end
      stop();
    endtask
  endclass

  class tw_monitor;
    virtual vip44_tw_if.mon_mp vif;
    int unsigned starts, stops, bits;
    event frame_done;

    function new(virtual vip44_tw_if.mon_mp vif);
      this.vif = vif;
    endfunction

    task run();
      logic scl_q = 1'b1, sda_q = 1'b1;
      forever begin
        @(vif.mon_cb);
        if (scl_q && vif.mon_cb.scl) begin
          if (sda_q && !vif.mon_cb.sda) starts++;
          if (!sda_q && vif.mon_cb.sda) begin
            stops++;
            -> frame_done;
          end
        end
        if (!scl_q && vif.mon_cb.scl) bits++;
        scl_q = vif.mon_cb.scl;
        sda_q = vif.mon_cb.sda;
      end
    endtask
  endclass
endpackage

// A target that acknowledges its address and every written byte.
module vip44_tw_target #(parameter logic [6:0] ADDR = 7'h2a) (vip44_tw_if.tgt_mp bus);
  logic [7:0] shift;
  logic [3:0] count;
  logic       selected, addressed;
  logic       scl_q, sda_q;

  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) begin
      {scl_q, sda_q} <= 2'b11;
      shift <= '0;
      count <= '0;
      selected <= 1'b0;
      addressed <= 1'b0;
      bus.tgt_sda_low <= 1'b0;
    end else begin
      scl_q <= bus.scl;
      sda_q <= bus.sda;
      if (scl_q && bus.scl && sda_q && !bus.sda) begin
        count <= '0;
        addressed <= 1'b0;
        selected <= 1'b0;
      end else if (!scl_q && bus.scl) begin
        shift <= {shift[6:0], bus.sda};
        count <= count == 4'd8 ? 4'd0 : count + 1'b1;
      end else if (scl_q && !bus.scl) begin
        if (count == 4'd8) begin
          if (!addressed) begin
            addressed <= 1'b1;
            selected <= shift[7:1] == ADDR;
          end
          bus.tgt_sda_low <= !addressed ? shift[7:1] == ADDR : selected;
        end else bus.tgt_sda_low <= 1'b0;
      end
    end
endmodule

module tb_vip44_twowire;
  import vip44_tw_pkg::*;

  logic clk = 1'b0, rst_n = 1'b0;
  always #2 clk = ~clk;
  initial #20 rst_n = 1'b1;

  vip44_tw_if #(.HOLD(8)) bus (.clk, .rst_n);
  vip44_tw_target #(.ADDR(7'h2a)) target (.bus(bus.tgt_mp));

  tw_cfg cfg;
  tw_controller ctl;
  tw_monitor mon;

  initial begin
    tw_transfer t;
    cfg = new(4);
    ctl = new(bus.ctl_mp, cfg);
    mon = new(bus.mon_mp);
    fork
      mon.run();
    join_none
    wait (rst_n);
    ctl.idle();
    repeat (6) begin
      t = new();
      if (!t.randomize() with { dir == WRITE -> addr == cfg.target_addr; }) $fatal(1, "randomize failed");
      ctl.run(t);
      $display("%s: %0d acknowledged", t.sprint(), t.acked.sum() with (int'(item)));
    end
    $display("starts %0d stops %0d bits %0d coverage %0.1f%%", mon.starts, mon.stops, mon.bits,
             bus.cov.get_inst_coverage());
    $finish;
  end
endmodule
