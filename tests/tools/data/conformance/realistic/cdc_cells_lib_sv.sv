// A clock-domain crossing library: multi-stage synchronisers marked for the placer, a
// latch-based clock gate with a test override, a pulse crossing by toggles, a four-phase
// request/acknowledge bus crossing, and a reset synchroniser; the cells carry unit delays on
// their outputs for gate-level-like waveforms.
`timescale 1ns / 1ps

module cdcl_sync #(
  parameter int unsigned Stages = 2,
  parameter int unsigned W = 1,
  parameter logic [W-1:0] ResetValue = '0
) (
  input  logic         clk_i,
  input  logic         rst_ni,
  input  logic [W-1:0] d_i,
  output logic [W-1:0] q_o
);
  (* ASYNC_REG = "TRUE", dont_touch = "true" *) logic [W-1:0] chain_q [Stages];

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      for (int s = 0; s < Stages; s++) chain_q[s] <= ResetValue;
    end else begin
      chain_q[0] <= d_i;
      for (int s = 1; s < Stages; s++) chain_q[s] <= chain_q[s-1];
    end
  end
  assign #1 q_o = chain_q[Stages-1];
endmodule

module cdcl_clock_gate (
  input  logic clk_i,
  input  logic en_i,
  input  logic test_en_i,
  output logic clk_o
);
  logic en_latched;
  // Transparent while the clock is low, so the enable is stable over the high phase.
  always_latch begin
    if (!clk_i) en_latched = en_i | test_en_i;
  end
  assign #1 clk_o = clk_i & en_latched;
endmodule

module cdcl_pulse (
  input  logic src_clk_i,
  input  logic src_rst_ni,
  input  logic src_pulse_i,
  input  logic dst_clk_i,
  input  logic dst_rst_ni,
  output logic dst_pulse_o
);
  logic src_toggle_q;
  logic dst_toggle, dst_toggle_q;

  always_ff @(posedge src_clk_i or negedge src_rst_ni)
    if (!src_rst_ni) src_toggle_q <= 1'b0;
    else if (src_pulse_i) src_toggle_q <= ~src_toggle_q;

  cdcl_sync #(.Stages(3)) u_sync (
    .clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(src_toggle_q), .q_o(dst_toggle));

  always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
    if (!dst_rst_ni) dst_toggle_q <= 1'b0;
    else dst_toggle_q <= dst_toggle;

  assign dst_pulse_o = dst_toggle ^ dst_toggle_q;
endmodule

// A bus crossing by a four-phase handshake: the source holds the data while req is high,
// the destination samples it once req arrives and raises ack.
module cdcl_bus_4phase #(parameter type data_t = logic [31:0]) (
  input  logic  src_clk_i,
  input  logic  src_rst_ni,
  input  logic  src_valid_i,
  output logic  src_ready_o,
  input  data_t src_data_i,
  input  logic  dst_clk_i,
  input  logic  dst_rst_ni,
  output logic  dst_valid_o,
  output data_t dst_data_o
);
  typedef enum logic [1:0] {SrcIdle, SrcReq, SrcWaitAckLow} src_state_e;
  src_state_e src_state_q;
  logic  req_q, ack_q, req_dst, ack_src;
  data_t hold_q;

  always_ff @(posedge src_clk_i or negedge src_rst_ni) begin
    if (!src_rst_ni) begin
      src_state_q <= SrcIdle;
      req_q <= 1'b0;
      hold_q <= '0;
    end else begin
      unique case (src_state_q)
        SrcIdle: if (src_valid_i) begin
          hold_q <= src_data_i;
          req_q <= 1'b1;
          src_state_q <= SrcReq;
        end
        SrcReq: if (ack_src) begin
          req_q <= 1'b0;
          src_state_q <= SrcWaitAckLow;
        end
        SrcWaitAckLow: if (!ack_src) src_state_q <= SrcIdle;
        default: src_state_q <= SrcIdle;
      endcase
    end
  end
  assign src_ready_o = src_state_q == SrcIdle;

  cdcl_sync u_req_sync (.clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(req_q), .q_o(req_dst));
  cdcl_sync u_ack_sync (.clk_i(src_clk_i), .rst_ni(src_rst_ni), .d_i(ack_q), .q_o(ack_src));

  always_ff @(posedge dst_clk_i or negedge dst_rst_ni) begin
    if (!dst_rst_ni) begin
      ack_q <= 1'b0;
      dst_valid_o <= 1'b0;
      dst_data_o <= '0;
    end else begin
      dst_valid_o <= 1'b0;
      if (req_dst && !ack_q) begin
        dst_data_o <= hold_q;   // stable while req is high
        dst_valid_o <= 1'b1;
        ack_q <= 1'b1;
      end else if (!req_dst) begin
        ack_q <= 1'b0;
      end
    end
  end

`ifndef SYNTHESIS
  // The source data must not change while a request is outstanding.
  hold_stable: assert property (@(posedge src_clk_i) disable iff (!src_rst_ni)
    req_q && $past(req_q) |-> $stable(hold_q));
`endif
endmodule

module cdcl_reset_sync #(parameter int unsigned Stages = 2) (
  input  logic clk_i,
  input  logic arst_ni,
  input  logic scan_mode_i,
  input  logic scan_rst_ni,
  output logic rst_no
);
  (* ASYNC_REG = "TRUE" *) logic [Stages-1:0] sync_q;
  always_ff @(posedge clk_i or negedge arst_ni)
    if (!arst_ni) sync_q <= '0;
    else sync_q <= {sync_q[Stages-2:0], 1'b1};
  // Asserted at once, released through the chain; scan takes the reset from its pin.
  assign #1 rst_no = scan_mode_i ? scan_rst_ni : sync_q[Stages-1];
endmodule

module cdcl_demo (
  input  logic        clk_a,
  input  logic        clk_b,
  input  logic        arst_n,
  input  logic        go,
  input  logic [31:0] word,
  input  logic        en,
  output logic        seen,
  output logic [31:0] word_b,
  output logic        gated_clk
);
  logic rst_a_n, rst_b_n, ready, valid_b;
  cdcl_reset_sync u_rsa (.clk_i(clk_a), .arst_ni(arst_n), .scan_mode_i(1'b0), .scan_rst_ni(1'b1), .rst_no(rst_a_n));
  cdcl_reset_sync #(.Stages(3)) u_rsb (.clk_i(clk_b), .arst_ni(arst_n), .scan_mode_i(1'b0), .scan_rst_ni(1'b1),
                                       .rst_no(rst_b_n));
  cdcl_pulse u_pulse (.src_clk_i(clk_a), .src_rst_ni(rst_a_n), .src_pulse_i(go), .dst_clk_i(clk_b),
                      .dst_rst_ni(rst_b_n), .dst_pulse_o(seen));
  cdcl_bus_4phase #(.data_t(logic [31:0])) u_bus (
    .src_clk_i(clk_a), .src_rst_ni(rst_a_n), .src_valid_i(go), .src_ready_o(ready), .src_data_i(word),
    .dst_clk_i(clk_b), .dst_rst_ni(rst_b_n), .dst_valid_o(valid_b), .dst_data_o(word_b));
  cdcl_clock_gate u_cg (.clk_i(clk_b), .en_i(en), .test_en_i(1'b0), .clk_o(gated_clk));
endmodule
