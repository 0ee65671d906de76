// Differentially encoded alert signalling between blocks, in the manner of security-chip
// alert handlers: sender and receiver structs of signal pairs, packed-array parameters that
// choose per alert whether the path is asynchronous (`parameter logic [N-1:0] AsyncOn`),
// generate loops that read a bit of such a parameter in an `if`, a ping/acknowledge
// handshake, integrity errors when a pair stops being complementary, and an escalation
// counter whose thresholds come from a localparam array.
package alrt_pkg;
  typedef struct packed { logic p; logic n; } diff_t;
  typedef struct packed { diff_t alert; } alert_tx_t;
  typedef struct packed { diff_t ping; diff_t ack; } alert_rx_t;

  localparam alert_tx_t AlertTxIdle = '{alert: '{p: 1'b0, n: 1'b1}};
  localparam alert_rx_t AlertRxIdle = '{ping: '{p: 1'b0, n: 1'b1}, ack: '{p: 1'b0, n: 1'b1}};

  function automatic logic diff_ok(input diff_t d);
    return d.p ^ d.n;
  endfunction
endpackage

module alrt_sender import alrt_pkg::*; #(parameter bit AsyncOn = 1'b1) (
  input  logic      clk_i,
  input  logic      rst_ni,
  input  logic      alert_req_i,
  output logic      alert_ack_o,
  input  alert_rx_t alert_rx_i,
  output alert_tx_t alert_tx_o
);
  alert_rx_t rx_sync;
  if (AsyncOn) begin : gen_sync
    alert_rx_t rx_q0, rx_q1;
    always_ff @(posedge clk_i or negedge rst_ni)
      if (!rst_ni) {rx_q1, rx_q0} <= {AlertRxIdle, AlertRxIdle};
      else {rx_q1, rx_q0} <= {rx_q0, alert_rx_i};
    assign rx_sync = rx_q1;
  end else begin : gen_nosync
    assign rx_sync = alert_rx_i;
  end

  typedef enum logic [1:0] { Idle, AlertHi, AlertLo, PingHi } state_e;
  state_e state_q;
  logic   ping_q;

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      state_q    <= Idle;
      alert_tx_o <= AlertTxIdle;
      ping_q     <= 1'b0;
    end else begin
      ping_q <= rx_sync.ping.p;
      unique case (state_q)
        Idle: begin
          if (alert_req_i) begin
            state_q    <= AlertHi;
            alert_tx_o <= '{alert: '{p: 1'b1, n: 1'b0}};
          end else if (rx_sync.ping.p != ping_q && diff_ok(rx_sync.ping)) begin
            state_q    <= PingHi;
            alert_tx_o <= '{alert: '{p: 1'b1, n: 1'b0}};
          end
        end
        AlertHi, PingHi: if (rx_sync.ack.p && diff_ok(rx_sync.ack)) begin
          state_q    <= AlertLo;
          alert_tx_o <= AlertTxIdle;
        end
        AlertLo: if (!rx_sync.ack.p) state_q <= Idle;
        default: state_q <= Idle;
      endcase
    end
  end
  assign alert_ack_o = state_q == AlertLo && !rx_sync.ack.p;
endmodule

module alrt_receiver import alrt_pkg::*; (
  input  logic      clk_i,
  input  logic      rst_ni,
  input  logic      ping_req_i,
  output logic      ping_ok_o,
  output logic      alert_o,
  output logic      integ_fail_o,
  output alert_rx_t alert_rx_o,
  input  alert_tx_t alert_tx_i
);
  logic ping_level_q;
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      ping_level_q <= 1'b0;
      alert_rx_o   <= AlertRxIdle;
    end else begin
      if (ping_req_i) ping_level_q <= ~ping_level_q;
      alert_rx_o.ping <= '{p: ping_level_q, n: ~ping_level_q};
      alert_rx_o.ack  <= alert_tx_i.alert.p ? '{p: 1'b1, n: 1'b0} : '{p: 1'b0, n: 1'b1};
    end
  end
  assign integ_fail_o = !diff_ok(alert_tx_i.alert);
  assign alert_o      = alert_tx_i.alert.p && !integ_fail_o;
  assign ping_ok_o    = alert_o && alert_rx_o.ping.p == ping_level_q;
endmodule

module alrt_handler import alrt_pkg::*; #(
  parameter int unsigned NAlerts = 4,
  parameter logic [NAlerts-1:0] AsyncOn = '0,
  parameter int unsigned NPhases = 3
) (
  input  logic                   clk_i,
  input  logic                   rst_ni,
  input  logic [NAlerts-1:0]     alert_req_i,
  input  logic                   clr_i,
  output logic [NPhases-1:0]     esc_o,
  output logic [NAlerts-1:0]     integ_fail_o
);
  localparam logic [7:0] Thresholds [NPhases] = '{8'd1, 8'd4, 8'd16};

  alert_tx_t [NAlerts-1:0] tx;
  alert_rx_t [NAlerts-1:0] rx;
  logic [NAlerts-1:0] alert, ack, ping_ok;
  logic [7:0] count_q;

  for (genvar k = 0; k < NAlerts; k++) begin : gen_alerts
    alrt_sender #(.AsyncOn(AsyncOn[k])) u_tx (
      .clk_i, .rst_ni, .alert_req_i(alert_req_i[k]), .alert_ack_o(ack[k]), .alert_rx_i(rx[k]), .alert_tx_o(tx[k]));
    alrt_receiver u_rx (
      .clk_i, .rst_ni, .ping_req_i(1'b0), .ping_ok_o(ping_ok[k]), .alert_o(alert[k]),
      .integ_fail_o(integ_fail_o[k]), .alert_rx_o(rx[k]), .alert_tx_i(tx[k]));
    if (AsyncOn[k]) begin : gen_note
      // An asynchronous path adds two cycles of latency to the acknowledge.
      logic unused_ack;
      assign unused_ack = ack[k];
    end
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) count_q <= '0;
    else if (clr_i) count_q <= '0;
    else if (|alert && count_q != '1) count_q <= count_q + 8'($countones(alert));
  end

  for (genvar ph = 0; ph < NPhases; ph++) begin : gen_esc
    assign esc_o[ph] = count_q >= Thresholds[ph];
  end
endmodule

module alrt_top (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic [3:0] req_i,
  output logic [2:0] esc_o,
  output logic [3:0] fail_o
);
  alrt_handler #(.NAlerts(4), .AsyncOn(4'b1010), .NPhases(3)) u_handler (
    .clk_i, .rst_ni, .alert_req_i(req_i), .clr_i(1'b0), .esc_o, .integ_fail_o(fail_o));
endmodule
