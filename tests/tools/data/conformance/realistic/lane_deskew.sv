// A multi-lane PHY receive path as serial-link cores write it: per-lane comma alignment and
// elastic delay lines built by generate loops over the lanes, lane data held in packed
// two-dimensional arrays, a deskew state machine that waits for the alignment marker on every
// lane, lane reversal and polarity inversion chosen per lane by parameter vectors, and
// bit-slice selections with indexed part-selects.
`timescale 1ns / 1ps
`default_nettype none

package phy_pkg;
  localparam int unsigned LANE_W = 10;
  localparam logic [LANE_W-1:0] COMMA_P = 10'b0011111010;
  localparam logic [LANE_W-1:0] COMMA_N = ~COMMA_P;
  typedef enum logic [1:0] {DS_IDLE, DS_HUNT, DS_ALIGNED, DS_FAULT} deskew_state_e;
  typedef struct packed {
    logic       valid;
    logic       marker;
    logic [7:0] data;
  } lane_sym_t;

  function automatic logic [LANE_W-1:0] bit_reverse(input logic [LANE_W-1:0] v);
    for (int i = 0; i < LANE_W; i++) bit_reverse[i] = v[LANE_W-1-i];
  endfunction
endpackage

module comma_align
  import phy_pkg::*;
#(
  parameter bit INVERT = 1'b0
) (
  input  wire logic              clk,
  input  wire logic              rst_n,
  input  wire logic [LANE_W-1:0] raw,
  output logic      [LANE_W-1:0] aligned,
  output logic                   locked
);
  logic [2*LANE_W-1:0] window;
  logic [$clog2(LANE_W)-1:0] shift_q;
  logic [LANE_W-1:0] raw_pol;

  assign raw_pol = INVERT ? ~raw : raw;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) window <= '0;
    else window <= {raw_pol, window[2*LANE_W-1 -: LANE_W]};

  // The first offset at which the window holds a comma of either disparity.
  function automatic int find_comma(input logic [2*LANE_W-1:0] w);
    find_comma = -1;
    for (int s = 0; s < LANE_W; s++) begin
      if (w[s +: LANE_W] == COMMA_P || w[s +: LANE_W] == COMMA_N) begin
        find_comma = s;
        break;
      end
    end
  endfunction

  always_ff @(posedge clk or negedge rst_n) begin
    int hit;
    if (!rst_n) begin
      shift_q <= '0;
      locked  <= 1'b0;
    end else begin
      hit = find_comma(window);
      if (hit >= 0) begin
        shift_q <= hit[$bits(shift_q)-1:0];
        locked  <= 1'b1;
      end
    end
  end

  assign aligned = window[shift_q +: LANE_W];
endmodule

module lane_delay #(
  parameter int DEPTH = 8,
  parameter int W = 10
) (
  input  wire logic                     clk,
  input  wire logic [$clog2(DEPTH)-1:0] sel,
  input  wire logic [W-1:0]             din,
  output logic [W-1:0]             dout
);
  logic [DEPTH-1:0][W-1:0] taps;

  always_ff @(posedge clk) taps <= {taps[DEPTH-2:0], din};

  assign dout = taps[sel];
endmodule

module lane_deskew
  import phy_pkg::*;
#(
  parameter int LANES = 4,
  parameter int MAX_SKEW = 8,
  parameter logic [LANES-1:0] LANE_INVERT = '0,
  parameter bit REVERSE_LANES = 1'b0
) (
  input  wire logic                        clk,
  input  wire logic                        rst_n,
  input  wire logic [LANES-1:0][LANE_W-1:0] rx_raw,
  output lane_sym_t [LANES-1:0]            rx_sym,
  output deskew_state_e                    state,
  output logic                             all_locked
);
  localparam int SKEW_W = $clog2(MAX_SKEW);

  logic [LANES-1:0][LANE_W-1:0] aligned, delayed;
  logic [LANES-1:0]             locked, marker_seen;
  logic [LANES-1:0][SKEW_W-1:0] skew_sel;
  logic [SKEW_W:0]              wait_count;

  for (genvar l = 0; l < LANES; l++) begin : g_lane
    localparam int SRC = REVERSE_LANES ? LANES - 1 - l : l;

    comma_align #(.INVERT(LANE_INVERT[l])) u_align (
      .clk, .rst_n,
      .raw(rx_raw[SRC]),
      .aligned(aligned[l]),
      .locked(locked[l])
    );

    lane_delay #(.DEPTH(MAX_SKEW), .W(LANE_W)) u_delay (
      .clk,
      .sel(skew_sel[l]),
      .din(aligned[l]),
      .dout(delayed[l])
    );

    assign marker_seen[l] = (aligned[l] == COMMA_P) || (aligned[l] == COMMA_N);

    always_comb begin
      rx_sym[l].valid  = state == DS_ALIGNED;
      rx_sym[l].marker = (delayed[l] == COMMA_P) || (delayed[l] == COMMA_N);
      rx_sym[l].data   = delayed[l][7:0];
    end
  end : g_lane

  assign all_locked = &locked;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state      <= DS_IDLE;
      skew_sel   <= '0;
      wait_count <= '0;
    end else begin
      unique case (state)
        DS_IDLE: if (all_locked) begin
          state      <= DS_HUNT;
          wait_count <= '0;
          skew_sel   <= '1;
        end
        DS_HUNT: begin
          // Lanes that see the marker early are delayed by the time the others take.
          foreach (marker_seen[l])
            if (marker_seen[l] && skew_sel[l] == '1) skew_sel[l] <= SKEW_W'(MAX_SKEW - 1) - wait_count[SKEW_W-1:0];
          if (&marker_seen) state <= DS_ALIGNED;
          else if (wait_count == MAX_SKEW[SKEW_W:0]) state <= DS_FAULT;
          wait_count <= wait_count + 1'b1;
        end
        DS_ALIGNED: if (!all_locked) state <= DS_IDLE;
        DS_FAULT: state <= DS_IDLE;
      endcase
    end
  end

`ifndef SYNTHESIS
  always @(posedge clk)
    if (state == DS_FAULT) $warning("lane deskew failed: markers %b", marker_seen);
`endif
endmodule

`default_nettype wire
