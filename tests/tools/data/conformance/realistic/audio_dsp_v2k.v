// A Verilog-2001 audio path: a biquad section in signed Q2.14 with coefficients computed
// from real parameters by constant functions, rounding and saturation by $signed and
// arithmetic shifts, an interpolator built from an array of instances, a sigma-delta
// modulator, wired-OR and wired-AND status lines, pulled-up open-drain nets and automatic
// tasks and functions with signed arguments.
`timescale 1ns / 1ps

module adsp_biquad (clk, rst, en, x, y);
  parameter integer W = 16;
  parameter real    B0 = 0.2929, B1 = 0.5858, B2 = 0.2929;
  parameter real    A1 = -0.0000, A2 = 0.1716;
  localparam integer FRAC = W - 2;
  localparam integer ACC = 2 * W + 2;

  input                    clk, rst, en;
  input  signed [W-1:0]    x;
  output reg signed [W-1:0] y;

  // A real coefficient in Q2.FRAC, rounded half away from zero.
  function integer q_coef;
    input real c;
    real scaled;
    begin
      scaled = c * (2.0 ** FRAC);
      q_coef = (scaled < 0.0) ? $rtoi(scaled - 0.5) : $rtoi(scaled + 0.5);
    end
  endfunction

  localparam signed [W-1:0] CB0 = q_coef(B0);
  localparam signed [W-1:0] CB1 = q_coef(B1);
  localparam signed [W-1:0] CB2 = q_coef(B2);
  localparam signed [W-1:0] CA1 = q_coef(A1);
  localparam signed [W-1:0] CA2 = q_coef(A2);

  function signed [W-1:0] saturate;
    input signed [ACC-1:0] v;
    reg signed [ACC-1:0] r;
    begin
      r = (v + ({{(ACC-1){1'b0}}, 1'b1} <<< (FRAC - 1))) >>> FRAC;
      if (r > $signed({{(ACC-W+1){1'b0}}, {(W-1){1'b1}}}))
        saturate = {1'b0, {(W-1){1'b1}}};
      else if (r < -$signed({{(ACC-W+1){1'b0}}, {(W-1){1'b1}}}) - 1)
        saturate = {1'b1, {(W-1){1'b0}}};
      else
        saturate = r[W-1:0];
    end
  endfunction

  reg signed [W-1:0]   x1, x2, y1, y2;
  wire signed [ACC-1:0] acc;

  assign acc = CB0 * x + CB1 * x1 + CB2 * x2 - CA1 * y1 - CA2 * y2;

  always @(posedge clk)
    if (rst) begin
      x1 <= 0; x2 <= 0; y1 <= 0; y2 <= 0; y <= 0;
    end else if (en) begin
      x2 <= x1;
      x1 <= x;
      y2 <= y1;
      y1 <= saturate(acc);
      y  <= saturate(acc);
    end
endmodule

module adsp_hold (clk, en, d, q);
  parameter W = 16;
  input clk, en;
  input  [W-1:0] d;
  output reg [W-1:0] q;
  always @(posedge clk) if (en) q <= d;
endmodule

module adsp_interp4 (clk, en, x, y, phase);
  parameter W = 16;
  input                  clk, en;
  input  signed [W-1:0]  x;
  output signed [W-1:0]  y;
  output reg [1:0]       phase;

  wire [4*W-1:0] taps;
  wire [4*W-1:0] held;
  assign taps = {x, x >>> 1, x >>> 2, x >>> 3};

  // One hold register per phase.
  adsp_hold #(W) u_hold [3:0] (.clk(clk), .en(en), .d(taps), .q(held));

  always @(posedge clk) phase <= phase + 2'd1;
  assign y = held[phase*W +: W];
endmodule

module adsp_sigma_delta (clk, rst, x, bit_out);
  parameter W = 16;
  input clk, rst;
  input signed [W-1:0] x;
  output bit_out;
  reg signed [W+1:0] integ;
  wire signed [W+1:0] fb = bit_out ? $signed({2'b00, 1'b0, {(W-1){1'b1}}}) : -$signed({2'b00, 1'b0, {(W-1){1'b1}}});
  assign bit_out = ~integ[W+1];
  always @(posedge clk)
    if (rst) integ <= 0;
    else integ <= integ + {{2{x[W-1]}}, x} - fb;
endmodule

module adsp_status (clk, rst, ovf_l, ovf_r, ready_l, ready_r, any_ovf, all_ready, irq_n);
  input clk, rst, ovf_l, ovf_r, ready_l, ready_r;
  output any_ovf, all_ready;
  inout irq_n;
  wor  any_ovf;
  wand all_ready;
  tri1 irq_n;
  assign any_ovf = ovf_l;
  assign any_ovf = ovf_r;
  assign all_ready = ready_l;
  assign all_ready = ready_r;
  // Open drain: drives low or lets the pull-up win.
  assign irq_n = any_ovf ? 1'b0 : 1'bz;
endmodule

module adsp_top (clk, rst, en, left, right, out_l, out_r, sd_l, irq_n);
  input clk, rst, en;
  input  signed [15:0] left, right;
  output signed [15:0] out_l, out_r;
  output sd_l;
  inout irq_n;

  wire signed [15:0] f_l, f_r;
  wire [1:0] phase;
  wire any_ovf, all_ready;
  reg  ovf_l, ovf_r;

  (* keep = "true" *) adsp_biquad #(.W(16), .B0(0.25), .B1(0.5), .B2(0.25), .A1(-0.5), .A2(0.125)) u_bq_l
    (.clk(clk), .rst(rst), .en(en), .x(left), .y(f_l));
  adsp_biquad #(16) u_bq_r (.clk(clk), .rst(rst), .en(en), .x(right), .y(f_r));
  adsp_interp4 #(16) u_int (.clk(clk), .en(en), .x(f_l), .y(out_l), .phase(phase));
  assign out_r = f_r;
  adsp_sigma_delta #(.W(16)) u_sd (.clk(clk), .rst(rst), .x(out_l), .bit_out(sd_l));
  adsp_status u_st (.clk(clk), .rst(rst), .ovf_l(ovf_l), .ovf_r(ovf_r), .ready_l(en), .ready_r(en),
                    .any_ovf(any_ovf), .all_ready(all_ready), .irq_n(irq_n));

  task automatic check_range;
    input signed [15:0] v;
    output flag;
    begin
      flag = (v == 16'sh7FFF) || (v == -16'sh8000);
    end
  endtask

  always @(posedge clk) begin
    check_range(f_l, ovf_l);
    check_range(f_r, ovf_r);
  end
endmodule
