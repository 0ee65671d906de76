// A multi-lane stream bench run from a program: a parameterised lane interface with clocking
// blocks and skews, arrays of virtual interfaces handed to class drivers and monitors through
// a static table, `##` cycle delays through the default clocking, and a program final block
// that checks the counts of every lane.
interface vlp_lane_if #(parameter int W = 8, parameter int ID = 0) (input logic clk, input logic rst);
  logic         valid, ready;
  logic [W-1:0] data;
  logic         sop, eop;

  clocking drv_cb @(posedge clk);
    default input #1step output #1ns;
    output valid, data, sop, eop;
    input ready;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #2ps;
    input valid, ready, data, sop, eop;
  endclocking

  modport drv (clocking drv_cb, input rst);
  modport mon (clocking mon_cb, input rst);

  // The handshake rules of a lane, checked in the interface itself.
  property p_valid_holds;
    @(posedge clk) disable iff (rst) valid && !ready |=> valid && $stable(data) && $stable(sop);
  endproperty
  property p_sop_eop;
    @(posedge clk) disable iff (rst) valid && ready && sop |-> ##[0:$] (valid && ready && eop);
  endproperty
  a_hold: assert property (p_valid_holds) else $error("lane %0d: valid dropped or data moved", ID);
  a_frame: assert property (p_sop_eop);
  c_back_to_back: cover property (@(posedge clk) valid && ready && eop ##1 valid && ready && sop);

  function automatic bit idle();
    return !valid;
  endfunction
endinterface

package lane_pkg;
  localparam int LANES = 4;
  localparam int W = 16;

  typedef virtual vlp_lane_if #(.W(W)) lane_vif_t;
  typedef virtual vlp_lane_if #(.W(W)).drv lane_drv_vif_t;
  typedef virtual vlp_lane_if #(.W(W)).mon lane_mon_vif_t;

  typedef struct {
    int unsigned lane;
    bit [W-1:0]  beats[$];
  } frame_t;

  class vif_table;
    static lane_vif_t lanes[LANES];
    static function bit ok();
      foreach (lanes[i]) if (lanes[i] == null) return 0;
      return 1;
    endfunction
  endclass

  class lane_driver;
    lane_drv_vif_t vif;
    int unsigned lane;
    int unsigned sent;
    function new(int unsigned lane, lane_drv_vif_t vif);
      this.lane = lane;
      this.vif = vif;
    endfunction

    task reset_outputs();
      vif.drv_cb.valid <= 0;
      vif.drv_cb.sop <= 0;
      vif.drv_cb.eop <= 0;
      vif.drv_cb.data <= '0;
    endtask

    task send(frame_t f, int unsigned gap = 0);
      foreach (f.beats[i]) begin
        vif.drv_cb.valid <= 1;
        vif.drv_cb.data <= f.beats[i];
        vif.drv_cb.sop <= i == 0;
        vif.drv_cb.eop <= i == f.beats.size() - 1;
        @(vif.drv_cb);
        while (!vif.drv_cb.ready) @(vif.drv_cb);
      end
      vif.drv_cb.valid <= 0;
      sent++;
      repeat (gap) @(vif.drv_cb);
    endtask
  endclass

  class lane_monitor;
    lane_mon_vif_t vif;
    int unsigned lane;
    mailbox #(frame_t) out;
    function new(int unsigned lane, lane_mon_vif_t vif, mailbox #(frame_t) out);
      this.lane = lane;
      this.vif = vif;
      this.out = out;
    endfunction

    task run();
      frame_t f;
      forever begin
        @(vif.mon_cb iff vif.mon_cb.valid && vif.mon_cb.ready);
        if (vif.mon_cb.sop) f = '{lane: lane, beats: {}};
        f.beats.push_back(vif.mon_cb.data);
        if (vif.mon_cb.eop) out.put(f);
      end
    endtask
  endclass
endpackage

module vlp_lane_sink #(parameter int W = 8) (vlp_lane_if.mon rx, output logic ready);
  always_ff @(posedge rx.mon_cb.valid or posedge rx.rst)
    ready <= rx.rst ? 1'b0 : 1'b1;
endmodule

program automatic lane_test (input logic clk, output logic rst);
  import lane_pkg::*;

  default clocking tb_cb @(posedge clk); endclocking

  lane_driver drivers[LANES];
  lane_monitor monitors[LANES];
  mailbox #(frame_t) frames = new();
  int unsigned received [int unsigned];

  initial begin
    rst = 1;
    ##3 rst = 0;
    if (!vif_table::ok()) $fatal(1, "a lane has no interface");
    foreach (drivers[i]) begin
      drivers[i] = new(i, vif_table::lanes[i]);
      monitors[i] = new(i, vif_table::lanes[i], frames);
      drivers[i].reset_outputs();
    end
    foreach (monitors[i]) begin
      automatic int k = i;
      fork
        monitors[k].run();
      join_none
    end
    foreach (drivers[i]) begin
      automatic int k = i;
      fork
        for (int n = 0; n < 3; n++) begin
          frame_t f;
          f.lane = k;
          repeat ($urandom_range(6, 1)) f.beats.push_back(W'($urandom));
          drivers[k].send(f, n);
        end
      join_none
    end
    wait fork;
  end

  initial begin : collector
    frame_t f;
    forever begin
      frames.get(f);
      received[f.lane]++;
    end
  end

  final begin
    foreach (drivers[i])
      if (received[i] != drivers[i].sent)
        $error("lane %0d: sent %0d frames, received %0d", i, drivers[i].sent, received[i]);
    $display("lanes checked: %0d", received.num());
  end
endprogram

module tb_vif_lane_program;
  import lane_pkg::*;
  logic clk = 0, rst;
  always #5 clk = ~clk;

  vlp_lane_if #(.W(W)) lanes [LANES] (.clk(clk), .rst(rst));
  logic [LANES-1:0] ready;

  for (genvar i = 0; i < LANES; i++) begin : g_lane
    vlp_lane_sink #(.W(W)) sink (.rx(lanes[i]), .ready(ready[i]));
    assign lanes[i].ready = ready[i];
    initial vif_table::lanes[i] = lanes[i];
  end

  lane_test test (.clk(clk), .rst(rst));
endmodule
