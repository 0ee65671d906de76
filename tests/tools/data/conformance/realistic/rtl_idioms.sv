// Idioms of open-source RTL: a strict default net type, an include read twice behind its
// guard, macros with arguments, pasting and stringification, parameter overrides by name,
// by position and by defparam, hierarchical references, constant functions, generate
// chains, assignment patterns, streaming, casts and the case and set operators.
`default_nettype none
`timescale 1ns/1ps
`include "rl_common.svh"
`include "rl_common.svh"

module rl_counter #(parameter int WIDTH = 8, parameter logic [WIDTH-1:0] STEP = 1, parameter string NAME = "cnt") (
  input  wire logic            clk,
  input  wire logic            rst_n,
  input  wire logic            en,
  output var  logic [WIDTH-1:0] value
);
  logic [WIDTH-1:0] next;
  assign next = en ? value + STEP : value;
  `RL_FF(value, next, clk, rst_n, '0)
  initial if (WIDTH < 2) $fatal(1, "%s: WIDTH %0d too small", NAME, WIDTH);
endmodule

module rl_encoder #(parameter int N = 8, parameter string STYLE = "onehot") (
  input  wire logic [N-1:0]         req,
  output logic [$clog2(N)-1:0]      idx,
  output logic                      any
);
  function automatic int log2c(int v);
    int r = 0;
    for (int x = v - 1; x > 0; x >>= 1) r++;
    return r;
  endfunction
  localparam int IW = log2c(N);
  if (IW != $clog2(N)) begin : g_bad
    $error("log2c disagrees with $clog2");
  end

  assign any = |req;
  if (STYLE == "onehot") begin : g_onehot
    always_comb begin
      idx = '0;
      for (int i = 0; i < N; i++) idx |= req[i] ? IW'(i) : '0;
    end
  end else if (STYLE == "priority") begin : g_prio
    always_comb begin
      idx = '0;
      for (int i = N - 1; i >= 0; i--) if (req[i]) idx = IW'(i);
    end
  end else begin : g_tree
    case (N)
      2: begin : g_two
        assign idx = req[1];
      end
      4: begin : g_four
        assign idx = req[3] ? 2'd3 : req[2] ? 2'd2 : req[1] ? 2'd1 : 2'd0;
      end
      default: begin : g_any
        always_comb begin
          idx = '0;
          for (int i = 0; i < N; i++) if (req[i]) idx = IW'(i);
        end
      end
    endcase
  end
endmodule

module rl_idioms (
  input  wire logic         clk,
  input  wire logic         rst_n,
  input  wire logic [31:0]  din,
  input  wire logic [7:0]   sel,
  output logic [31:0]       swapped,
  output logic [31:0]       reversed,
  output logic [2:0]        code,
  output rl_level_e         level,
  output logic              hit
);
  typedef struct packed { logic [7:0] b3, b2, b1, b0; } bytes_t;
  typedef struct { int count; logic [3:0] tag; logic flag; } stats_t;

  bytes_t  b;
  stats_t  st;
  logic [7:0] cnt_a, cnt_b, cnt_c;
  logic `RL_BITS(4) nib;
  logic `RL_CAT(wide, _bus);

  let in_range(x, lo, hi) = x >= lo && x <= hi;
  let max2(a, b) = a > b ? a : b;

  rl_counter #(.WIDTH(8), .STEP(8'd3), .NAME(`RL_STR(cnt_a))) u_a (.clk, .rst_n, .en(1'b1), .value(cnt_a));
  rl_counter #(8, 2) u_b (.clk(clk), .rst_n(rst_n), .en(sel[0]), .value(cnt_b));
  rl_counter u_c (.*, .en(sel[1]), .value(cnt_c));
  defparam u_c.STEP = 5;

  rl_encoder #(.N(8), .STYLE("priority")) u_enc (.req(sel), .idx(code), .any());
  rl_encoder #(.N(4), .STYLE("tree")) u_enc4 (.req(sel[3:0]), .idx(), .any());

  assign b = din;
  assign swapped = {>>{b.b0, b.b1, b.b2, b.b3}};
  assign reversed = {<<{din}};
  logic [7:0] pairs_rev;
  assign pairs_rev = {<<2{din[7:0]}};
  assign nib = pairs_rev[7:4];
  assign wide_bus = ^din;

  always_comb begin
    st = '{count: 0, default: '0};
    foreach (din[i]) st.count += int'(din[i]);
    st.tag = 4'(st.count);
    st.flag = st.count inside {[0:3], 31, 32};
  end

  always_comb begin
    unique0 case (1'b1)
      sel[7]: level = RL_HIGH;
      sel[6]: level = RL_MID;
      sel[5]: level = RL_LOW;
    endcase
    if (!(|sel[7:5])) level = RL_OFF;
  end

  always_comb begin
    hit = 1'b0;
    priority if (din ==? 32'hDEAD_????) hit = 1'b1;
    else if (din[15:0] inside {16'h00??, 16'hFF00}) hit = in_range(din[31:24], 8'h10, 8'h20);
    else hit = max2(din[3:0], din[7:4]) == 4'hF;
  end

  logic signed [15:0] s16;
  logic [15:0] u16;
  int signed_sum;
  always_comb begin
    s16 = $signed(din[15:0]);
    u16 = $unsigned(s16 >>> 2);
    signed_sum = int'(s16) + int'(signed'(din[31:16]));
  end

  logic [63:0] ones, zeros, xs;
  assign ones = '1;
  assign zeros = '0;
  assign xs = 'x;

  initial begin
    #1;
    `RL_CHECK(rl_idioms.u_a.WIDTH == 8)
    $display("%s step=%0d a=%0d", `RL_STR(rl_idioms), u_c.STEP, rl_idioms.u_a.value);
  end
endmodule
`default_nettype wire
