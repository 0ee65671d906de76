// A video downscaler with line buffers: pixels as packed RGB structs, two line memories as
// unpacked arrays of pixels written and read in a ping-pong fashion, a 2x2 box filter adding
// struct members in wider intermediates, a fixed-point horizontal step accumulator for
// arbitrary ratios, a gamma-style lookup as a localparam array built by a constant function,
// and a stream output with start-of-frame and end-of-line markers in a struct.
package vs_pkg;
  typedef struct packed { logic [7:0] r, g, b; } rgb_t;
  typedef struct packed { logic [9:0] r, g, b; } rgb_sum_t;
  typedef struct packed {
    logic sof;
    logic eol;
    rgb_t px;
  } beat_t;

  function automatic rgb_sum_t widen(input rgb_t p);
    return '{r: 10'(p.r), g: 10'(p.g), b: 10'(p.b)};
  endfunction

  function automatic rgb_sum_t add(input rgb_sum_t a, input rgb_sum_t b);
    return '{r: a.r + b.r, g: a.g + b.g, b: a.b + b.b};
  endfunction

  function automatic rgb_t quarter(input rgb_sum_t s);
    return '{r: s.r[9:2], g: s.g[9:2], b: s.b[9:2]};
  endfunction

  typedef logic [7:0] lut_t [256];

  // A piecewise-linear curve: steeper below the knee.
  function automatic lut_t make_curve(input int unsigned knee);
    lut_t t;
    for (int unsigned i = 0; i < 256; i++)
      t[i] = i < knee ? 8'((i * 3) / 2) : 8'(((knee * 3) / 2) + ((i - knee) * (255 - (knee * 3) / 2)) / (255 - knee));
    return t;
  endfunction
endpackage

module vs_box2x2 import vs_pkg::*; #(parameter int unsigned MaxWidth = 1920) (
  input  logic   clk_i,
  input  logic   rst_ni,
  input  logic   valid_i,
  input  logic   sof_i,
  input  logic   eol_i,
  input  rgb_t   px_i,
  output logic   valid_o,
  output beat_t  beat_o
);
  localparam int unsigned XW = $clog2(MaxWidth);
  rgb_t line [2][MaxWidth / 2];
  logic [XW-1:0] x_q;
  logic          row_q;       // 0: even line (stored), 1: odd line (filtered)
  logic          col_q;
  rgb_t          left_q;
  rgb_sum_t      pair_sum;

  assign pair_sum = add(widen(left_q), widen(px_i));

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      x_q     <= '0;
      row_q   <= 1'b0;
      col_q   <= 1'b0;
      left_q  <= '0;
      valid_o <= 1'b0;
      beat_o  <= '0;
    end else begin
      valid_o <= 1'b0;
      if (valid_i) begin
        if (sof_i) begin
          row_q <= 1'b0;
          col_q <= 1'b1;
          x_q   <= '0;
        end else begin
          col_q <= ~col_q;
        end
        left_q <= px_i;
        if (col_q && !sof_i) begin
          if (!row_q) begin
            line[0][x_q] <= quarter(add(pair_sum, pair_sum));
          end else begin
            valid_o   <= 1'b1;
            beat_o.px <= quarter(add(pair_sum, add(widen(line[0][x_q]), widen(line[0][x_q]))));
            beat_o.sof <= x_q == '0 && row_q && line[1][0] == '0;
            beat_o.eol <= eol_i;
          end
          x_q <= x_q + 1'b1;
        end
        if (eol_i) begin
          row_q <= ~row_q;
          x_q   <= '0;
          col_q <= 1'b0;
        end
      end
    end
  end
endmodule

module vs_hscale import vs_pkg::*; #(parameter int unsigned FracW = 12) (
  input  logic               clk_i,
  input  logic               rst_ni,
  input  logic [FracW+3:0]   step_i,    // input pixels per output pixel, Q4.FracW
  input  logic               valid_i,
  input  beat_t              beat_i,
  output logic               valid_o,
  output beat_t              beat_o
);
  localparam lut_t Curve = make_curve(64);
  logic [FracW+15:0] acc_q;
  logic [15:0]       in_count_q;

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      acc_q      <= '0;
      in_count_q <= '0;
      valid_o    <= 1'b0;
      beat_o     <= '0;
    end else begin
      valid_o <= 1'b0;
      if (valid_i) begin
        in_count_q <= beat_i.eol ? '0 : in_count_q + 1'b1;
        // Emit when the output position has reached the current input pixel.
        if (acc_q[FracW+15:FracW] <= in_count_q) begin
          valid_o       <= 1'b1;
          beat_o.sof    <= beat_i.sof;
          beat_o.eol    <= beat_i.eol;
          beat_o.px     <= '{r: Curve[beat_i.px.r], g: Curve[beat_i.px.g], b: Curve[beat_i.px.b]};
          acc_q         <= beat_i.eol ? '0 : acc_q + (FracW + 16)'(step_i);
        end
        if (beat_i.eol) acc_q <= '0;
      end
    end
  end
endmodule

module vs_top import vs_pkg::*; (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        valid_i,
  input  logic        sof_i,
  input  logic        eol_i,
  input  logic [23:0] px_i,
  output logic        valid_o,
  output logic [25:0] beat_o
);
  logic  mid_valid;
  beat_t mid_beat, out_beat;
  vs_box2x2 #(.MaxWidth(1280)) u_box (.clk_i, .rst_ni, .valid_i, .sof_i, .eol_i, .px_i(rgb_t'(px_i)),
                                      .valid_o(mid_valid), .beat_o(mid_beat));
  vs_hscale #(.FracW(12)) u_hs (.clk_i, .rst_ni, .step_i(16'h1800), .valid_i(mid_valid), .beat_i(mid_beat),
                                .valid_o, .beat_o(out_beat));
  assign beat_o = out_beat;
endmodule
