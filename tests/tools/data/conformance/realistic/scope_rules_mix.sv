// Name-scoping situations that come up in large SoC code bases: two packages imported by
// wildcard that both declare a name nobody uses, a local declaration taking a name a
// wildcard import also offers, explicit imports beside wildcard ones, package items named
// with the scope operator, generate branches that reuse one block name, directly nested
// generate conditions, implicitly named generate blocks, hierarchical names into generate
// loops from outside, functions with static and automatic locals, void functions and output
// arguments, and interface instances passed down through modport ports.
`timescale 1ns / 1ps

package soc_a_pkg;
  localparam int W = 8;
  localparam int DEPTH = 16;
  typedef logic [W-1:0] word_t;
  typedef enum logic [1:0] {IDLE, BUSY, DONE} state_e;
  function automatic word_t inc(input word_t v);
    return v + 1'b1;
  endfunction
endpackage

package soc_b_pkg;
  localparam int W = 16;
  localparam int DEPTH = 32;
  typedef logic [W-1:0] wide_t;
  localparam wide_t MAGIC = 16'hc0de;
endpackage

interface ctl_if #(parameter int W = 8);
  logic         req;
  logic [W-1:0] data;
  logic         ack;
  modport ctrl (output req, data, input ack);
  modport unit (input req, data, output ack);
endinterface

module leaf_unit (ctl_if.unit c, input logic clk);
  always_ff @(posedge clk) c.ack <= c.req;
endmodule

// Hands its modport port on to a leaf unit.
module mid_unit (ctl_if.unit c, input logic clk);
  leaf_unit u_leaf (.c(c), .clk);
endmodule

module scope_user
  import soc_a_pkg::*;
  import soc_b_pkg::*;
#(
  parameter int LANES = 3,
  parameter bit USE_WIDE = 1'b0
) (
  input  logic clk,
  input  logic rst_n,
  input  logic go,
  output logic [7:0] count,
  output logic [15:0] tag
);
  // W and DEPTH come from both packages; a local declaration takes the name first, and the
  // package items stay reachable by their full names.
  localparam int DEPTH = soc_a_pkg::DEPTH + soc_b_pkg::DEPTH;
  import soc_b_pkg::MAGIC;

  word_t  acc;
  wide_t  wide_acc;
  state_e state;

  function automatic void split(input wide_t v, output word_t hi, output word_t lo);
    hi = v[15:8];
    lo = v[7:0];
  endfunction

  function int calls();
    static int n = 0;  // counts across calls
    n++;
    return n;
  endfunction

  always_ff @(posedge clk or negedge rst_n) begin
    word_t hi, lo;
    if (!rst_n) begin
      acc      <= '0;
      wide_acc <= MAGIC;
      state    <= IDLE;
    end else begin
      unique case (state)
        IDLE: if (go) state <= BUSY;
        BUSY: begin
          acc <= inc(acc);
          split(wide_acc, hi, lo);
          wide_acc <= {lo, hi};
          if (acc == word_t'(DEPTH - 1)) state <= DONE;
        end
        DONE: state <= IDLE;
      endcase
    end
  end

  assign count = acc;
  assign tag = wide_acc;

  // The same block name in every branch: only one of them exists.
  if (USE_WIDE) begin : g_store
    logic [15:0] q;
    always_ff @(posedge clk) q <= wide_acc;
  end else if (LANES > 2) begin : g_store
    logic [7:0] q;
    always_ff @(posedge clk) q <= acc;
  end else begin : g_store
    logic q;
    always_ff @(posedge clk) q <= acc[0];
  end

  case (LANES)
    1: begin : g_lanes
      logic [0:0] sel;
    end
    2, 3: begin : g_lanes
      logic [1:0] sel;
    end
    default: begin : g_lanes
      logic [$clog2(LANES)-1:0] sel;
    end
  endcase

  // Directly nested conditions add no scope of their own.
  if (LANES > 1)
    if (LANES < 8) begin : g_small
      logic [LANES-1:0] lane_en;
      assign lane_en = '1;
    end

  for (genvar i = 0; i < LANES; i++) begin : g_lane
    logic [7:0] r;
    always_ff @(posedge clk) r <= acc + 8'(i);
    if (i == 0) begin
      // An implicitly named block: genblk1 inside each g_lane iteration.
      logic first;
      assign first = 1'b1;
    end
  end

  logic [7:0] lane0_r, last_lane_r;
  assign lane0_r = g_lane[0].r;
  assign last_lane_r = g_lane[LANES-1].r;

  ctl_if #(.W(8)) ctl ();
  mid_unit u_mid (.c(ctl.unit), .clk);
  assign ctl.req = state == BUSY;
  assign ctl.data = acc;

`ifndef SYNTHESIS
  initial $display("%m: depth %0d, first lane %b, calls %0d", DEPTH, g_lane[0].genblk1.first, calls());
`endif
endmodule

module scope_top (
  input  logic clk,
  input  logic rst_n,
  input  logic go,
  output logic [7:0] count,
  output logic [15:0] tag,
  output logic [7:0] peek
);
  scope_user #(.LANES(4)) u_user (.*);
  assign peek = u_user.g_store.q;
endmodule
