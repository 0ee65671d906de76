// Literals assembled from macros: the size, the base and the value of a based number may be
// apart (white space between them is allowed), so each may come from its own macro.
`define zx_val ff
`define zx_width 8
`define zx_base 'h
`define zx_sbase 'sd
`define zx_digits 1010_0101
`define zx_xz 4'b1x0z
`define zx_size(n) n
`define zx_hexval(v) 'h v

module zx_numbers_split_by_macros;
  logic [7:0] zx_a = 8'h`zx_val;
  logic [7:0] zx_b = `zx_width'h3c;
  logic [7:0] zx_c = `zx_width`zx_base`zx_val;
  logic [7:0] zx_d = 8'b`zx_digits;
  logic signed [7:0] zx_e = `zx_width`zx_sbase 100;
  logic [3:0] zx_f = `zx_xz;
  logic [15:0] zx_g = `zx_size(16) `zx_hexval(beef);
  logic [7:0] zx_h = 8 'h `zx_val;
  logic [31:0] zx_i = 'h`zx_val;
  logic [11:0] zx_j = `zx_width'o`zx_size(77) + 12'd`zx_size(4_0);
endmodule
