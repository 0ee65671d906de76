// A JPEG encoder fragment: an 8-point DCT row stage in signed fixed point with coefficient
// parameter arrays, rounding and arithmetic shifts, a saturating quantiser whose divisors
// come from a localparam table, a zig-zag reorder from a constant index array, a colour
// converter with $signed/$unsigned mixes and a run-length stage over a packed array.
package dct6_pkg;
  localparam int FRAC = 12;

  // cos((2k+1) u pi / 16) scaled by 2^FRAC, row u, column k.
  typedef int signed coef_row_t [8];
  localparam coef_row_t COS_TAB [8] = '{
    '{ 2896,  2896,  2896,  2896,  2896,  2896,  2896,  2896},
    '{ 4017,  3406,  2276,   799,  -799, -2276, -3406, -4017},
    '{ 3784,  1567, -1567, -3784, -3784, -1567,  1567,  3784},
    '{ 3406,  -799, -4017, -2276,  2276,  4017,   799, -3406},
    '{ 2896, -2896, -2896,  2896,  2896, -2896, -2896,  2896},
    '{ 2276, -4017,   799,  3406, -3406,  -799,  4017, -2276},
    '{ 1567, -3784,  3784, -1567, -1567,  3784, -3784,  1567},
    '{  799, -2276,  3406, -4017,  4017, -3406,  2276,  -799}
  };

  localparam int unsigned ZIGZAG [64] = '{
     0,  1,  8, 16,  9,  2,  3, 10, 17, 24, 32, 25, 18, 11,  4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13,  6,  7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63
  };

  typedef struct packed {
    logic [7:0] y;
    logic [7:0] cb;
    logic [7:0] cr;
  } ycc_t;

  typedef struct {
    int unsigned base;
    int unsigned scale;
  } qcfg_t;

  localparam qcfg_t LUMA   = '{base: 16, scale: 1};
  localparam qcfg_t CHROMA = '{base: 17, scale: 2};

  // Clamps a wide signed value into a narrower signed range.
  function automatic logic signed [15:0] sat16(input logic signed [31:0] v);
    if (v > 32'sd32767) return 16'sh7FFF;
    if (v < -32'sd32768) return 16'sh8000;
    return v[15:0];
  endfunction

  function automatic logic [7:0] clip8(input logic signed [17:0] v);
    return (v < 0) ? 8'd0 : (v > 18'sd255) ? 8'd255 : v[7:0];
  endfunction

  // Round to nearest then drop FRAC fraction bits, keeping the sign.
  function automatic logic signed [31:0] round_shift(input logic signed [31:0] v, input int sh);
    logic signed [31:0] half;
    half = 32'sd1 <<< (sh - 1);
    return (v + half) >>> sh;
  endfunction
endpackage

module dct6_row
  import dct6_pkg::*;
#(
  parameter int IW = 9,
  parameter int OW = 16
) (
  input  logic                        clk,
  input  logic                        en,
  input  logic signed [7:0][IW-1:0]   x,
  output logic signed [7:0][OW-1:0]   y,
  output logic                        valid
);
  logic signed [7:0][31:0] acc;
  logic                    en_q;

  always_comb begin
    for (int u = 0; u < 8; u++) begin
      acc[u] = '0;
      for (int k = 0; k < 8; k++)
        acc[u] += $signed(x[k]) * COS_TAB[u][k];
    end
  end

  always_ff @(posedge clk) begin
    en_q <= en;
    if (en)
      for (int u = 0; u < 8; u++)
        y[u] <= sat16(round_shift(acc[u], FRAC + 1));
  end
  assign valid = en_q;
endmodule

module dct6_quant
  import dct6_pkg::*;
#(
  parameter qcfg_t CFG = LUMA,
  parameter int unsigned QTAB [8] = '{16, 11, 10, 16, 24, 40, 51, 61}
) (
  input  logic                     clk,
  input  logic signed [7:0][15:0]  coef,
  input  logic [2:0]               row,
  output logic signed [7:0][11:0]  q
);
  genvar c;
  generate
    for (c = 0; c < 8; c++) begin : g_col
      localparam int unsigned DIV = QTAB[c] * CFG.scale + (row_offset(c) >> 3);
      logic signed [15:0] mag;
      logic signed [15:0] quo;
      always_comb begin
        mag = (coef[c] < 0) ? -coef[c] : coef[c];
        quo = $signed(16'(($unsigned(mag) + (DIV >> 1)) / DIV));
      end
      always_ff @(posedge clk)
        q[c] <= (coef[c] < 0) ? -quo[11:0] : quo[11:0];
    end
  endgenerate

  function automatic int unsigned row_offset(int unsigned col);
    return col * CFG.base;
  endfunction
endmodule

module dct6_zigzag #(parameter int W = 12) (
  input  logic [63:0][W-1:0] blk_in,
  output logic [63:0][W-1:0] blk_out
);
  for (genvar i = 0; i < 64; i++) begin : g_zz
    assign blk_out[i] = blk_in[dct6_pkg::ZIGZAG[i]];
  end
endmodule

module dct6_rgb2ycc (
  input  logic              clk,
  input  logic [7:0]        r, g, b,
  output dct6_pkg::ycc_t    ycc
);
  logic signed [17:0] y_s, cb_s, cr_s;
  logic signed [9:0]  rs, gs, bs;

  assign rs = $signed({2'b00, r});
  assign gs = $signed({2'b00, g});
  assign bs = $signed({2'b00, b});

  always_comb begin
    y_s  = ( 77 * rs + 150 * gs +  29 * bs) >>> 8;
    cb_s = ((-43 * rs -  85 * gs + 128 * bs) >>> 8) + 18'sd128;
    cr_s = ((128 * rs - 107 * gs -  21 * bs) >>> 8) + 18'sd128;
  end

  always_ff @(posedge clk)
    ycc <= '{y: dct6_pkg::clip8(y_s), cb: dct6_pkg::clip8(cb_s), cr: dct6_pkg::clip8(cr_s)};
endmodule

// Counts the zero run before each non-zero coefficient of a block.
module dct6_rle #(parameter int W = 12) (
  input  logic              clk,
  input  logic              start,
  input  logic [63:0][W-1:0] blk,
  output logic [5:0]        run,
  output logic [W-1:0]      level,
  output logic              sym_valid,
  output logic              eob
);
  logic [6:0] idx;
  logic [5:0] zeros;
  logic       busy;

  always_ff @(posedge clk) begin
    sym_valid <= 1'b0;
    eob       <= 1'b0;
    if (start) begin
      idx   <= 7'd1;
      zeros <= '0;
      busy  <= 1'b1;
    end else if (busy) begin
      if (idx == 7'd64) begin
        busy <= 1'b0;
        eob  <= 1'b1;
      end else begin
        idx <= idx + 7'd1;
        if (blk[idx[5:0]] == '0 && zeros != 6'd15) zeros <= zeros + 6'd1;
        else begin
          run       <= zeros;
          level     <= blk[idx[5:0]];
          sym_valid <= 1'b1;
          zeros     <= '0;
        end
      end
    end
  end
endmodule

module dct6_top (
  input  logic                  clk,
  input  logic                  en,
  input  logic [2:0]            row,
  input  logic signed [7:0][8:0] pix,
  output logic signed [7:0][11:0] ql,
  output logic signed [7:0][11:0] qc
);
  logic signed [7:0][15:0] coef;
  logic                    cv;

  dct6_row #(.IW(9), .OW(16)) u_row (.clk, .en, .x(pix), .y(coef), .valid(cv));
  dct6_quant u_ql (.clk, .coef, .row, .q(ql));
  dct6_quant #(.CFG(dct6_pkg::CHROMA), .QTAB('{17, 18, 24, 47, 99, 99, 99, 99})) u_qc (
    .clk, .coef, .row, .q(qc));
endmodule
