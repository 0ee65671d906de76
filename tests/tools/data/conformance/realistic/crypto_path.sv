// A network and cipher datapath: a parallel CRC computed by a function with a loop over the
// input bits, a byte-substitution box built by a constant function, a block-cipher round of
// substitution, row rotation, column mixing in GF(2^8) and key addition, a key schedule
// unrolled by generate, and a packet checker using the CRC on a byte stream.
package cp_pkg;
  typedef logic [7:0] gf_t;
  typedef gf_t [3:0] col_t;
  typedef col_t [3:0] state_t;

  function automatic logic [31:0] crc32_step(input logic [31:0] crc, input logic [7:0] data);
    logic [31:0] c = crc;
    for (int i = 0; i < 8; i++) begin
      logic fb;
      fb = c[0] ^ data[i];
      c = c >> 1;
      if (fb) c ^= 32'hedb8_8320;
    end
    return c;
  endfunction

  function automatic logic [15:0] crc16_word(input logic [15:0] crc, input logic [31:0] data, input int nbytes = 4);
    logic [15:0] c;
    c = crc;
    for (int b = 0; b < nbytes; b++)
      for (int i = 7; i >= 0; i--) begin
        c = {c[14:0], 1'b0} ^ ((c[15] ^ data[8*b + i]) ? 16'h1021 : 16'h0000);
      end
    return c;
  endfunction

  function automatic gf_t xtime(input gf_t a);
    return {a[6:0], 1'b0} ^ (a[7] ? 8'h1b : 8'h00);
  endfunction

  function automatic gf_t gmul(input gf_t a, input gf_t b);
    gf_t p = '0;
    gf_t x = a;
    for (int i = 0; i < 8; i++) begin
      if (b[i]) p ^= x;
      x = xtime(x);
    end
    return p;
  endfunction

  // A bijective substitution: multiplicative inverse by exhaustive search, then an affine map.
  function automatic gf_t sub_byte(input gf_t a);
    gf_t inv = '0;
    gf_t r;
    if (a != 0)
      for (int c = 1; c < 256; c++)
        if (gmul(a, gf_t'(c)) == 8'h01) begin
          inv = gf_t'(c);
          break;
        end
    r = inv;
    for (int i = 1; i <= 4; i++) r ^= (inv << i) | (inv >> (8 - i));
    return r ^ 8'h63;
  endfunction

  function automatic col_t mix_col(input col_t c);
    col_t m;
    for (int r = 0; r < 4; r++)
      m[r] = gmul(c[r], 8'h02) ^ gmul(c[(r + 1) % 4], 8'h03) ^ c[(r + 2) % 4] ^ c[(r + 3) % 4];
    return m;
  endfunction

  function automatic state_t round_fn(input state_t s, input state_t k, input bit last);
    state_t t;
    for (int c = 0; c < 4; c++)
      for (int r = 0; r < 4; r++) t[c][r] = sub_byte(s[(c + r) % 4][r]);
    if (!last)
      for (int c = 0; c < 4; c++) t[c] = mix_col(t[c]);
    return t ^ k;
  endfunction

  function automatic col_t rot_word(input col_t w);
    return {w[0], w[3:1]};
  endfunction
endpackage

module cp_sbox_rom (
  input  logic          clk,
  input  cp_pkg::gf_t   addr [4],
  output cp_pkg::gf_t   data [4]
);
  import cp_pkg::*;
  function automatic gf_t table_entry(input int i);
    return sub_byte(gf_t'(i));
  endfunction
  localparam gf_t FIRST = table_entry(0);
  gf_t rom [256];
  initial for (int i = 0; i < 256; i++) rom[i] = table_entry(i);
  always_ff @(posedge clk)
    foreach (addr[i]) data[i] <= rom[addr[i]];
  initial if (FIRST != 8'h63) $error("sbox(0) is %h", FIRST);
endmodule

module cp_cipher #(parameter int ROUNDS = 10) (
  input  logic            clk,
  input  logic            rst_n,
  input  logic            start,
  input  cp_pkg::state_t  key,
  input  cp_pkg::state_t  din,
  output cp_pkg::state_t  dout,
  output logic            done
);
  import cp_pkg::*;
  localparam logic [7:0] RCON [10] = '{8'h01, 8'h02, 8'h04, 8'h08, 8'h10, 8'h20, 8'h40, 8'h80, 8'h1b, 8'h36};

  state_t round_key [ROUNDS+1];
  assign round_key[0] = key;

  for (genvar r = 1; r <= ROUNDS; r++) begin : g_key
    col_t t;
    always_comb begin
      t = rot_word(round_key[r-1][3]);
      for (int i = 0; i < 4; i++) t[i] = sub_byte(t[i]);
      t[0] ^= RCON[(r - 1) % 10];
    end
    assign round_key[r][0] = round_key[r-1][0] ^ t;
    for (genvar c = 1; c < 4; c++) begin : g_col
      assign round_key[r][c] = round_key[r-1][c] ^ round_key[r][c-1];
    end
  end

  state_t st;
  logic [$clog2(ROUNDS+1)-1:0] rnd;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      rnd <= '0;
      done <= 1'b0;
      st <= '0;
    end else if (start) begin
      st <= din ^ round_key[0];
      rnd <= 1;
      done <= 1'b0;
    end else if (rnd != 0) begin
      st <= round_fn(st, round_key[rnd], rnd == ROUNDS);
      if (rnd == ROUNDS) begin
        rnd <= '0;
        done <= 1'b1;
      end else rnd <= rnd + 1'b1;
    end
  assign dout = st;
endmodule

module cp_crc_check (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] byte_in,
  input  logic       valid,
  input  logic       sof,
  input  logic       eof,
  output logic       good,
  output logic       bad,
  output logic [15:0] hdr_crc
);
  import cp_pkg::*;
  localparam logic [31:0] RESIDUE = 32'hdebb_20e3;
  logic [31:0] crc;
  wire  [31:0] crc_next = crc32_step(sof ? 32'hffff_ffff : crc, byte_in);

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      crc <= '1;
      good <= 1'b0;
      bad <= 1'b0;
    end else begin
      good <= 1'b0;
      bad <= 1'b0;
      if (valid) begin
        crc <= crc_next;
        if (eof) begin
          good <= ~crc_next == RESIDUE;
          bad <= ~crc_next != RESIDUE;
        end
      end
    end

  always_comb hdr_crc = crc16_word(16'hffff, {24'h0, byte_in}, .nbytes(1));
endmodule

module cp_top (
  input  logic           clk,
  input  logic           rst_n,
  input  logic           start,
  input  cp_pkg::state_t key,
  input  cp_pkg::state_t din,
  output cp_pkg::state_t dout,
  output logic           done
);
  cp_cipher #(.ROUNDS(10)) u_aes (.*);
  cp_pkg::gf_t sb_addr [4], sb_data [4];
  assign sb_addr = '{din[0][0], din[1][1], din[2][2], din[3][3]};
  cp_sbox_rom u_rom (.clk, .addr(sb_addr), .data(sb_data));
  logic good, bad;
  logic [15:0] hcrc;
  cp_crc_check u_crc (.clk, .rst_n, .byte_in(din[0][0]), .valid(start), .sof(start), .eof(done), .good, .bad,
                      .hdr_crc(hcrc));
endmodule
