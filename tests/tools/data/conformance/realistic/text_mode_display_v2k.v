// A text-mode display controller: a character buffer loaded from a hex file, a font held in
// a constant function of a few hundred case items (rows of the glyphs of the printable
// characters that the generator kept), attribute bytes for colours, and the pixel pipeline
// that delays the sync signals to match the two reads.
module txt_font_rom (
  input  wire       clk,
  input  wire [6:0] ch,
  input  wire [3:0] row,
  output reg  [7:0] bits
);
  function [7:0] glyph_row;
    input [10:0] index;   // {character, row}
    begin
      case (index)
        {7'h20, 4'd2}: glyph_row = 8'b11100111;
        {7'h20, 4'd3}: glyph_row = 8'b11101110;
        {7'h20, 4'd4}: glyph_row = 8'b11100111;
        {7'h20, 4'd5}: glyph_row = 8'b01100001;
        {7'h20, 4'd6}: glyph_row = 8'b01011110;
        {7'h20, 4'd7}: glyph_row = 8'b11110011;
        {7'h20, 4'd8}: glyph_row = 8'b01011111;
        {7'h20, 4'd9}: glyph_row = 8'b00110000;
        {7'h20, 4'd10}: glyph_row = 8'b11100100;
        {7'h21, 4'd2}: glyph_row = 8'b10011011;
        {7'h21, 4'd3}: glyph_row = 8'b01001000;
        {7'h21, 4'd4}: glyph_row = 8'b00101110;
        {7'h21, 4'd5}: glyph_row = 8'b00010101;
        {7'h21, 4'd6}: glyph_row = 8'b11001010;
        {7'h21, 4'd7}: glyph_row = 8'b11100111;
        {7'h21, 4'd8}: glyph_row = 8'b01010000;
        {7'h21, 4'd9}: glyph_row = 8'b00000111;
        {7'h21, 4'd10}: glyph_row = 8'b00100000;
        {7'h22, 4'd2}: glyph_row = 8'b00011110;
        {7'h22, 4'd3}: glyph_row = 8'b00010010;
        {7'h22, 4'd4}: glyph_row = 8'b01100001;
        {7'h22, 4'd5}: glyph_row = 8'b01111011;
        {7'h22, 4'd6}: glyph_row = 8'b00001111;
        {7'h22, 4'd7}: glyph_row = 8'b11101101;
        {7'h22, 4'd8}: glyph_row = 8'b10100111;
        {7'h22, 4'd9}: glyph_row = 8'b11100001;
        {7'h22, 4'd10}: glyph_row = 8'b01100100;
        {7'h23, 4'd2}: glyph_row = 8'b01110111;
        {7'h23, 4'd3}: glyph_row = 8'b10010110;
        {7'h23, 4'd4}: glyph_row = 8'b11111111;
        {7'h23, 4'd5}: glyph_row = 8'b00000010;
        {7'h23, 4'd6}: glyph_row = 8'b00101011;
        {7'h23, 4'd7}: glyph_row = 8'b11101010;
        {7'h23, 4'd8}: glyph_row = 8'b10001110;
        {7'h23, 4'd9}: glyph_row = 8'b11010000;
        {7'h23, 4'd10}: glyph_row = 8'b00101010;
        {7'h24, 4'd2}: glyph_row = 8'b10000010;
        {7'h24, 4'd3}: glyph_row = 8'b10100001;
        {7'h24, 4'd4}: glyph_row = 8'b01110101;
        {7'h24, 4'd5}: glyph_row = 8'b10010011;
        {7'h24, 4'd6}: glyph_row = 8'b00001111;
        {7'h24, 4'd7}: glyph_row = 8'b00100011;
        {7'h24, 4'd8}: glyph_row = 8'b00110111;
        {7'h24, 4'd9}: glyph_row = 8'b11001101;
        {7'h24, 4'd10}: glyph_row = 8'b00110111;
        {7'h25, 4'd2}: glyph_row = 8'b10010100;
        {7'h25, 4'd3}: glyph_row = 8'b11000101;
        {7'h25, 4'd4}: glyph_row = 8'b00100010;
        {7'h25, 4'd5}: glyph_row = 8'b00001000;
        {7'h25, 4'd7}: glyph_row = 8'b01101101;
        {7'h25, 4'd8}: glyph_row = 8'b01101011;
        {7'h25, 4'd9}: glyph_row = 8'b00011010;
        {7'h25, 4'd10}: glyph_row = 8'b11110000;
        {7'h26, 4'd2}: glyph_row = 8'b11000000;
        {7'h26, 4'd3}: glyph_row = 8'b11001011;
        {7'h26, 4'd4}: glyph_row = 8'b11010110;
        {7'h26, 4'd5}: glyph_row = 8'b00100101;
        {7'h26, 4'd6}: glyph_row = 8'b01100101;
        {7'h26, 4'd7}: glyph_row = 8'b10001010;
        {7'h26, 4'd8}: glyph_row = 8'b10101100;
        {7'h26, 4'd9}: glyph_row = 8'b00101100;
        {7'h26, 4'd10}: glyph_row = 8'b10011111;
        {7'h27, 4'd2}: glyph_row = 8'b10101010;
        {7'h27, 4'd3}: glyph_row = 8'b00000111;
        {7'h27, 4'd4}: glyph_row = 8'b11010001;
        {7'h27, 4'd5}: glyph_row = 8'b00111100;
        {7'h27, 4'd6}: glyph_row = 8'b01000100;
        {7'h27, 4'd7}: glyph_row = 8'b01111110;
        {7'h27, 4'd8}: glyph_row = 8'b00110011;
        {7'h27, 4'd9}: glyph_row = 8'b00000101;
        {7'h27, 4'd10}: glyph_row = 8'b00011110;
        {7'h28, 4'd2}: glyph_row = 8'b11101110;
        {7'h28, 4'd3}: glyph_row = 8'b11111001;
        {7'h28, 4'd4}: glyph_row = 8'b01011010;
        {7'h28, 4'd5}: glyph_row = 8'b01100000;
        {7'h28, 4'd6}: glyph_row = 8'b11100101;
        {7'h28, 4'd7}: glyph_row = 8'b01100001;
        {7'h28, 4'd8}: glyph_row = 8'b01000011;
        {7'h28, 4'd9}: glyph_row = 8'b11010110;
        {7'h28, 4'd10}: glyph_row = 8'b11000100;
        {7'h29, 4'd2}: glyph_row = 8'b00111011;
        {7'h29, 4'd3}: glyph_row = 8'b11001010;
        {7'h29, 4'd4}: glyph_row = 8'b11010111;
        {7'h29, 4'd5}: glyph_row = 8'b01101100;
        {7'h29, 4'd7}: glyph_row = 8'b10001010;
        {7'h29, 4'd8}: glyph_row = 8'b10011011;
        {7'h29, 4'd9}: glyph_row = 8'b00001010;
        {7'h29, 4'd10}: glyph_row = 8'b01101011;
        {7'h2a, 4'd2}: glyph_row = 8'b01011111;
        {7'h2a, 4'd3}: glyph_row = 8'b11001001;
        {7'h2a, 4'd4}: glyph_row = 8'b00110011;
        {7'h2a, 4'd5}: glyph_row = 8'b00010101;
        {7'h2a, 4'd6}: glyph_row = 8'b01001010;
        {7'h2a, 4'd7}: glyph_row = 8'b01101101;
        {7'h2a, 4'd8}: glyph_row = 8'b11100010;
        {7'h2a, 4'd9}: glyph_row = 8'b10000100;
        {7'h2a, 4'd10}: glyph_row = 8'b00000100;
        {7'h2b, 4'd2}: glyph_row = 8'b10101000;
        {7'h2b, 4'd3}: glyph_row = 8'b10010111;
        {7'h2b, 4'd4}: glyph_row = 8'b11000101;
        {7'h2b, 4'd5}: glyph_row = 8'b00100101;
        {7'h2b, 4'd6}: glyph_row = 8'b00100110;
        {7'h2b, 4'd7}: glyph_row = 8'b00101110;
        {7'h2b, 4'd8}: glyph_row = 8'b01101010;
        {7'h2b, 4'd9}: glyph_row = 8'b01111100;
        {7'h2b, 4'd10}: glyph_row = 8'b00000111;
        {7'h2c, 4'd2}: glyph_row = 8'b10111100;
        {7'h2c, 4'd3}: glyph_row = 8'b10111110;
        {7'h2c, 4'd4}: glyph_row = 8'b11101000;
        {7'h2c, 4'd5}: glyph_row = 8'b01000001;
        {7'h2c, 4'd6}: glyph_row = 8'b11110111;
        {7'h2c, 4'd7}: glyph_row = 8'b01000101;
        {7'h2c, 4'd8}: glyph_row = 8'b11000101;
        {7'h2c, 4'd9}: glyph_row = 8'b01011101;
        {7'h2c, 4'd10}: glyph_row = 8'b01001110;
        {7'h2d, 4'd2}: glyph_row = 8'b10011111;
        {7'h2d, 4'd3}: glyph_row = 8'b01110100;
        {7'h2d, 4'd4}: glyph_row = 8'b01111111;
        {7'h2d, 4'd5}: glyph_row = 8'b01100001;
        {7'h2d, 4'd6}: glyph_row = 8'b01010001;
        {7'h2d, 4'd7}: glyph_row = 8'b01100100;
        {7'h2d, 4'd8}: glyph_row = 8'b11000110;
        {7'h2d, 4'd9}: glyph_row = 8'b11110111;
        {7'h2d, 4'd10}: glyph_row = 8'b00101000;
        {7'h2e, 4'd2}: glyph_row = 8'b11010111;
        {7'h2e, 4'd3}: glyph_row = 8'b00011000;
        {7'h2e, 4'd4}: glyph_row = 8'b00110101;
        {7'h2e, 4'd5}: glyph_row = 8'b00110111;
        {7'h2e, 4'd6}: glyph_row = 8'b00010011;
        {7'h2e, 4'd7}: glyph_row = 8'b10000010;
        {7'h2e, 4'd8}: glyph_row = 8'b01111010;
        {7'h2e, 4'd9}: glyph_row = 8'b11001000;
        {7'h2e, 4'd10}: glyph_row = 8'b10000011;
        {7'h2f, 4'd2}: glyph_row = 8'b11010111;
        {7'h2f, 4'd3}: glyph_row = 8'b11111011;
        {7'h2f, 4'd4}: glyph_row = 8'b10010110;
        {7'h2f, 4'd5}: glyph_row = 8'b01011001;
        {7'h2f, 4'd6}: glyph_row = 8'b00100011;
        {7'h2f, 4'd7}: glyph_row = 8'b01000000;
        {7'h2f, 4'd8}: glyph_row = 8'b01110100;
        {7'h2f, 4'd9}: glyph_row = 8'b11110101;
        {7'h2f, 4'd10}: glyph_row = 8'b00100101;
        {7'h30, 4'd2}: glyph_row = 8'b10001111;
        {7'h30, 4'd3}: glyph_row = 8'b01101100;
        {7'h30, 4'd4}: glyph_row = 8'b01101000;
        {7'h30, 4'd5}: glyph_row = 8'b00001000;
        {7'h30, 4'd6}: glyph_row = 8'b00100011;
        {7'h30, 4'd7}: glyph_row = 8'b10001001;
        {7'h30, 4'd8}: glyph_row = 8'b11010010;
        {7'h30, 4'd9}: glyph_row = 8'b11100100;
        {7'h30, 4'd10}: glyph_row = 8'b01111111;
        {7'h31, 4'd2}: glyph_row = 8'b00011110;
        {7'h31, 4'd3}: glyph_row = 8'b00010111;
        {7'h31, 4'd4}: glyph_row = 8'b01011010;
        {7'h31, 4'd5}: glyph_row = 8'b10010000;
        {7'h31, 4'd6}: glyph_row = 8'b10111100;
        {7'h31, 4'd7}: glyph_row = 8'b01000011;
        {7'h31, 4'd8}: glyph_row = 8'b00101111;
        {7'h31, 4'd9}: glyph_row = 8'b10111001;
        {7'h31, 4'd10}: glyph_row = 8'b01000110;
        {7'h32, 4'd2}: glyph_row = 8'b11100110;
        {7'h32, 4'd3}: glyph_row = 8'b10101001;
        {7'h32, 4'd4}: glyph_row = 8'b01000111;
        {7'h32, 4'd5}: glyph_row = 8'b00010001;
        {7'h32, 4'd6}: glyph_row = 8'b00001001;
        {7'h32, 4'd7}: glyph_row = 8'b11110011;
        {7'h32, 4'd8}: glyph_row = 8'b10110111;
        {7'h32, 4'd9}: glyph_row = 8'b10011111;
        {7'h32, 4'd10}: glyph_row = 8'b00010001;
        {7'h33, 4'd2}: glyph_row = 8'b00001010;
        {7'h33, 4'd3}: glyph_row = 8'b00100110;
        {7'h33, 4'd4}: glyph_row = 8'b11110110;
        {7'h33, 4'd5}: glyph_row = 8'b00100010;
        {7'h33, 4'd6}: glyph_row = 8'b10011111;
        {7'h33, 4'd7}: glyph_row = 8'b10100011;
        {7'h33, 4'd8}: glyph_row = 8'b01000101;
        {7'h33, 4'd9}: glyph_row = 8'b00100101;
        {7'h33, 4'd10}: glyph_row = 8'b00100110;
        {7'h34, 4'd2}: glyph_row = 8'b11100111;
        {7'h34, 4'd3}: glyph_row = 8'b10111100;
        {7'h34, 4'd4}: glyph_row = 8'b00010110;
        {7'h34, 4'd5}: glyph_row = 8'b01000010;
        {7'h34, 4'd6}: glyph_row = 8'b10101110;
        {7'h34, 4'd7}: glyph_row = 8'b10110100;
        {7'h34, 4'd8}: glyph_row = 8'b00101011;
        {7'h34, 4'd9}: glyph_row = 8'b11110010;
        {7'h34, 4'd10}: glyph_row = 8'b00100111;
        {7'h35, 4'd2}: glyph_row = 8'b11010101;
        {7'h35, 4'd3}: glyph_row = 8'b00001111;
        {7'h35, 4'd4}: glyph_row = 8'b11111111;
        {7'h35, 4'd5}: glyph_row = 8'b00000111;
        {7'h35, 4'd6}: glyph_row = 8'b11000011;
        {7'h35, 4'd7}: glyph_row = 8'b11000010;
        {7'h35, 4'd8}: glyph_row = 8'b00000110;
        {7'h35, 4'd9}: glyph_row = 8'b00100100;
        {7'h35, 4'd10}: glyph_row = 8'b00101001;
        {7'h36, 4'd2}: glyph_row = 8'b00101110;
        {7'h36, 4'd3}: glyph_row = 8'b00111011;
        {7'h36, 4'd4}: glyph_row = 8'b10000011;
        {7'h36, 4'd5}: glyph_row = 8'b11010101;
        {7'h36, 4'd6}: glyph_row = 8'b10101001;
        {7'h36, 4'd7}: glyph_row = 8'b11000110;
        {7'h36, 4'd8}: glyph_row = 8'b11101010;
        {7'h36, 4'd9}: glyph_row = 8'b11100001;
        {7'h36, 4'd10}: glyph_row = 8'b11101100;
        {7'h37, 4'd2}: glyph_row = 8'b00101010;
        {7'h37, 4'd3}: glyph_row = 8'b00001111;
        {7'h37, 4'd4}: glyph_row = 8'b10011110;
        {7'h37, 4'd5}: glyph_row = 8'b00101100;
        {7'h37, 4'd6}: glyph_row = 8'b11110110;
        {7'h37, 4'd7}: glyph_row = 8'b00001011;
        {7'h37, 4'd8}: glyph_row = 8'b01110101;
        {7'h37, 4'd9}: glyph_row = 8'b00111001;
        {7'h37, 4'd10}: glyph_row = 8'b11111110;
        {7'h38, 4'd2}: glyph_row = 8'b11111000;
        {7'h38, 4'd3}: glyph_row = 8'b10000010;
        {7'h38, 4'd4}: glyph_row = 8'b00000101;
        {7'h38, 4'd5}: glyph_row = 8'b10111100;
        {7'h38, 4'd6}: glyph_row = 8'b10011010;
        {7'h38, 4'd7}: glyph_row = 8'b01001001;
        {7'h38, 4'd8}: glyph_row = 8'b01100111;
        {7'h38, 4'd9}: glyph_row = 8'b01010110;
        {7'h38, 4'd10}: glyph_row = 8'b10101111;
        {7'h39, 4'd2}: glyph_row = 8'b11100010;
        {7'h39, 4'd3}: glyph_row = 8'b11111111;
        {7'h39, 4'd4}: glyph_row = 8'b01111011;
        {7'h39, 4'd5}: glyph_row = 8'b10100111;
        {7'h39, 4'd6}: glyph_row = 8'b11001111;
        {7'h39, 4'd7}: glyph_row = 8'b10000000;
        {7'h39, 4'd8}: glyph_row = 8'b01100101;
        {7'h39, 4'd9}: glyph_row = 8'b11011100;
        {7'h39, 4'd10}: glyph_row = 8'b01100110;
        default: glyph_row = 8'h00;
      endcase
    end
  endfunction

  always @(posedge clk) bits <= glyph_row({ch, row});
endmodule

module txt_display #(
  parameter COLS = 80,
  parameter ROWS = 30,
  parameter INIT = "screen.hex"
) (
  input  wire        clk,
  input  wire        rst,
  input  wire [9:0]  x,
  input  wire [9:0]  y,
  input  wire        hsync_in,
  input  wire        vsync_in,
  input  wire        active_in,
  input  wire        wr_en,
  input  wire [11:0] wr_addr,
  input  wire [15:0] wr_data,
  output reg  [3:0]  r,
  output reg  [3:0]  g,
  output reg  [3:0]  b,
  output reg         hsync,
  output reg         vsync
);
  (* rom_style = "block", ram_style = "block" *)
  reg  [15:0] screen [0:COLS*ROWS-1];
  reg  [15:0] char_word;
  reg  [2:0]  col_q [0:1];
  reg  [1:0]  hs_q, vs_q, act_q;
  wire [7:0]  glyph;
  wire [11:0] rd_addr = (y[9:4] * COLS) + x[9:3];

  initial $readmemh(INIT, screen);

  always @(posedge clk) begin
    if (wr_en) screen[wr_addr] <= wr_data;
    char_word <= screen[rd_addr];
  end

  txt_font_rom u_font (.clk(clk), .ch(char_word[6:0]), .row(y[3:0]), .bits(glyph));

  // Two stages of delay: the buffer read and the font read.
  always @(posedge clk) begin
    col_q[0] <= x[2:0];
    col_q[1] <= col_q[0];
    hs_q <= {hs_q[0], hsync_in};
    vs_q <= {vs_q[0], vsync_in};
    act_q <= {act_q[0], active_in};
  end

  // Attribute byte: bits 11:8 the foreground colour index, 15:12 the background.
  function [11:0] palette;
    input [3:0] index;
    case (index)
      4'h0: palette = 12'h000;
      4'h1: palette = 12'h00a;
      4'h2: palette = 12'h0a0;
      4'h3: palette = 12'h0aa;
      4'h4: palette = 12'ha00;
      4'h5: palette = 12'ha0a;
      4'h6: palette = 12'ha50;
      4'h7: palette = 12'haaa;
      4'h8: palette = 12'h555;
      4'h9: palette = 12'h55f;
      4'ha: palette = 12'h5f5;
      4'hb: palette = 12'h5ff;
      4'hc: palette = 12'hf55;
      4'hd: palette = 12'hf5f;
      4'he: palette = 12'hff5;
      default: palette = 12'hfff;
    endcase
  endfunction

  reg [15:0] char_word_q;
  always @(posedge clk) char_word_q <= char_word;

  always @(posedge clk) begin
    if (rst) begin
      {r, g, b} <= 12'h000;
      hsync <= 1'b1;
      vsync <= 1'b1;
    end else begin
      hsync <= hs_q[1];
      vsync <= vs_q[1];
      if (!act_q[1]) {r, g, b} <= 12'h000;
      else if (glyph[3'd7 - col_q[1]]) {r, g, b} <= palette(char_word_q[11:8]);
      else {r, g, b} <= palette(char_word_q[15:12]);
    end
  end
endmodule
