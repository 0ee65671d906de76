// A triangle rasteriser's edge-function stage in signed fixed point: signed packed structs
// of coordinates, edge equations stepped incrementally across a tile, products widened by
// signed casts, arithmetic shifts, saturation to a narrower signed range and a coverage mask
// per pixel of the tile.
package rz_fix_pkg;
  localparam int unsigned CoordW = 12;   // 8.4 fixed point
  localparam int unsigned Frac = 4;
  localparam int unsigned EdgeW = 2 * CoordW + 2;
  localparam int unsigned Tile = 4;

  typedef logic signed [CoordW-1:0] coord_t;
  typedef logic signed [EdgeW-1:0]  edge_t;

  typedef struct packed signed {
    coord_t x;
    coord_t y;
  } point_t;

  typedef struct packed {
    edge_t a;   // coefficient of x
    edge_t b;   // coefficient of y
    edge_t c;   // constant
  } edge_eq_t;

  // The edge through p0 and p1: a = y0 - y1, b = x1 - x0, c = x0*y1 - x1*y0.
  function automatic edge_eq_t make_edge(point_t p0, point_t p1);
    edge_eq_t e;
    e.a = edge_t'(p0.y) - edge_t'(p1.y);
    e.b = edge_t'(p1.x) - edge_t'(p0.x);
    e.c = edge_t'($signed(p0.x) * $signed(p1.y)) - edge_t'($signed(p1.x) * $signed(p0.y));
    return e;
  endfunction

  function automatic edge_t eval(edge_eq_t e, coord_t x, coord_t y);
    return e.a * edge_t'(x) + e.b * edge_t'(y) + e.c;
  endfunction

  // Saturates a wide signed value into w bits.
  function automatic logic signed [15:0] sat16(edge_t v);
    localparam edge_t Max = edge_t'(16'sh7fff);
    localparam edge_t Min = -edge_t'(17'sh08000);
    if (v > Max) return 16'sh7fff;
    if (v < Min) return 16'sh8000;
    return v[15:0];
  endfunction
endpackage

module rz_edge_tile
  import rz_fix_pkg::*;
(
  input  logic                   clk_i,
  input  logic                   rst_ni,
  input  logic                   start_i,
  input  point_t                 v_i [3],
  input  coord_t                 tile_x_i,
  input  coord_t                 tile_y_i,
  output logic [Tile*Tile-1:0]   mask_o,
  output logic signed [15:0]     bary_o [3],
  output logic                   valid_o
);
  edge_eq_t eq [3];
  edge_t    row_start [3];
  edge_t    val [3][Tile];
  logic [1:0] row_q;
  logic       busy_q;
  logic [Tile*Tile-1:0] mask_q;

  always_comb begin
    eq[0] = make_edge(v_i[1], v_i[2]);
    eq[1] = make_edge(v_i[2], v_i[0]);
    eq[2] = make_edge(v_i[0], v_i[1]);
  end

  // The value of each edge at the pixels of the present row, stepping by a per pixel
  // (one pixel is 1 << Frac in fixed point).
  for (genvar e = 0; e < 3; e++) begin : gen_edge
    always_comb begin
      row_start[e] = eval(eq[e], tile_x_i, tile_y_i + coord_t'(int'(row_q) <<< Frac));
      for (int px = 0; px < Tile; px++)
        val[e][px] = row_start[e] + (eq[e].a <<< Frac) * edge_t'(px);
    end
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      row_q <= '0;
      busy_q <= 1'b0;
      mask_q <= '0;
      valid_o <= 1'b0;
      foreach (bary_o[k]) bary_o[k] <= '0;
    end else begin
      valid_o <= 1'b0;
      if (start_i && !busy_q) begin
        busy_q <= 1'b1;
        row_q <= '0;
        mask_q <= '0;
      end else if (busy_q) begin
        for (int px = 0; px < Tile; px++)
          mask_q[int'(row_q) * Tile + px] <= !val[0][px][EdgeW-1] && !val[1][px][EdgeW-1] && !val[2][px][EdgeW-1];
        if (row_q == 2'(Tile - 1)) begin
          busy_q <= 1'b0;
          valid_o <= 1'b1;
          for (int k = 0; k < 3; k++) bary_o[k] <= sat16(val[k][0] >>> Frac);
        end
        row_q <= row_q + 1'b1;
      end
    end
  end
  assign mask_o = mask_q;
endmodule

module rz_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        go,
  output logic [15:0] mask,
  output logic        done
);
  import rz_fix_pkg::*;
  point_t tri_v [3];
  logic signed [15:0] bary [3];
  assign tri_v[0] = '{x: 12'sd16, y: 12'sd16};
  assign tri_v[1] = '{x: 12'sd128, y: 12'sd32};
  assign tri_v[2] = '{x: 12'sd48, y: -12'sd96};
  rz_edge_tile u_tile (.clk_i(clk), .rst_ni(rst_n), .start_i(go), .v_i(tri_v), .tile_x_i(12'sd32),
                       .tile_y_i(12'sd16), .mask_o(mask), .bary_o(bary), .valid_o(done));
endmodule
