// SerDes-side datapath blocks: a 64b/66b style transmit gearbox that packs 66-bit blocks into
// 32-bit words through a double-width shift buffer, the matching receive block locker that
// slides a window until sync headers repeat, a self-synchronous scrambler, and a lane
// bonding buffer over a three-dimensional packed array read with indexed part selects on its
// inner dimensions.
package gb_pkg;
  localparam int unsigned BlockW = 66;
  localparam int unsigned WordW  = 32;
  localparam int unsigned Lanes  = 4;
  typedef logic [1:0]        sync_t;
  typedef logic [63:0]       payload_t;
  typedef struct packed { sync_t hdr; payload_t data; } block_t;
  typedef logic [Lanes-1:0][3:0][7:0] lane_words_t;   // lane, byte, bit
  localparam sync_t SyncData = 2'b01;
  localparam sync_t SyncCtrl = 2'b10;

  function automatic logic [57:0] scramble_step(input logic [57:0] state, input logic bit_in, output logic bit_out);
    bit_out = bit_in ^ state[38] ^ state[57];
    return {state[56:0], bit_out};
  endfunction
endpackage

module gb_scrambler import gb_pkg::*; #(parameter bit Descramble = 1'b0) (
  input  logic     clk,
  input  logic     rst_n,
  input  logic     en,
  input  payload_t din,
  output payload_t dout
);
  logic [57:0] state_q, state_d;
  payload_t    out_d;

  always_comb begin
    logic [57:0] s;
    logic        b;
    s = state_q;
    for (int i = 0; i < 64; i++) begin
      if (Descramble) begin
        b = din[i] ^ s[38] ^ s[57];
        s = {s[56:0], din[i]};
      end else begin
        s = scramble_step(s, din[i], b);
      end
      out_d[i] = b;
    end
    state_d = s;
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state_q <= '1;
      dout    <= '0;
    end else if (en) begin
      state_q <= state_d;
      dout    <= out_d;
    end
endmodule

// 66 bits in on 33 of every 32 cycles' worth of output; the source is paused by `ready`.
module gb_tx_66_32 import gb_pkg::*; (
  input  logic              clk,
  input  logic              rst_n,
  input  block_t            blk_i,
  input  logic              blk_valid_i,
  output logic              blk_ready_o,
  output logic [WordW-1:0]  word_o
);
  localparam int unsigned BufW = 2 * BlockW + WordW;
  localparam int unsigned FillW = $clog2(BufW + 1);

  logic [BufW-1:0]  buf_q;
  logic [FillW-1:0] fill_q;
  logic             take;

  assign blk_ready_o = fill_q < FillW'(BlockW + WordW);
  assign take        = blk_valid_i && blk_ready_o;
  assign word_o      = buf_q[WordW-1:0];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      buf_q  <= '0;
      fill_q <= '0;
    end else begin
      automatic logic [BufW-1:0]  next = buf_q;
      automatic logic [FillW-1:0] n    = fill_q;
      if (n >= FillW'(WordW)) begin
        next = next >> WordW;
        n    = n - FillW'(WordW);
      end
      if (take) begin
        next[n +: BlockW] = {blk_i.data, blk_i.hdr};
        n = n + FillW'(BlockW);
      end
      buf_q  <= next;
      fill_q <= n;
    end
  end
endmodule

module gb_rx_lock import gb_pkg::*; #(
  parameter int unsigned GoodNeeded = 64,
  parameter int unsigned BadLimit   = 16
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [BlockW-1:0] window_i,
  output logic             slip_o,
  output logic             locked_o,
  output block_t           blk_o
);
  typedef enum logic [1:0] { Hunt, Check, Locked } lock_e;
  lock_e state;
  logic [$clog2(GoodNeeded+1)-1:0] good;
  logic [$clog2(BadLimit+1)-1:0]   bad;
  sync_t hdr;
  logic  hdr_ok;

  assign hdr    = window_i[1:0];
  assign hdr_ok = hdr inside {SyncData, SyncCtrl};
  assign blk_o  = '{hdr: hdr, data: window_i[BlockW-1 -: 64]};

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state  <= Hunt;
      good   <= '0;
      bad    <= '0;
      slip_o <= 1'b0;
    end else begin
      slip_o <= 1'b0;
      unique case (state)
        Hunt: begin
          good <= '0;
          bad  <= '0;
          if (hdr_ok) state <= Check;
          else slip_o <= 1'b1;
        end
        Check: begin
          if (!hdr_ok) begin
            state  <= Hunt;
            slip_o <= 1'b1;
          end else if (good == $bits(good)'(GoodNeeded - 1)) begin
            state <= Locked;
          end else begin
            good <= good + 1'b1;
          end
        end
        Locked: begin
          if (!hdr_ok) begin
            bad <= bad + 1'b1;
            if (bad == $bits(bad)'(BadLimit - 1)) state <= Hunt;
          end
        end
        default: state <= Hunt;
      endcase
    end
  end
  assign locked_o = state == Locked;
endmodule

// Lane deskew by per-lane byte offsets: each lane's word is rebuilt from the current and the
// previous word, starting at the byte its marker was found in.
module gb_lane_bond import gb_pkg::*; (
  input  logic                    clk,
  input  lane_words_t             words_i,
  input  logic [Lanes-1:0][1:0]   offset_i,
  output lane_words_t             words_o,
  output logic [Lanes*32-1:0]     flat_o,
  output logic [7:0]              lane0_top_o,
  output logic [Lanes-1:0][7:0]   byte2_o
);
  lane_words_t prev_q;
  always_ff @(posedge clk) prev_q <= words_i;

  always_comb begin
    for (int l = 0; l < Lanes; l++) begin
      logic [7:0][7:0] both;
      both = {words_i[l], prev_q[l]};
      for (int b = 0; b < 4; b++) words_o[l][b] = both[b + offset_i[l]];
    end
  end

  assign flat_o      = words_o;
  assign lane0_top_o = words_o[0][3];
  for (genvar l = 0; l < Lanes; l++) begin : gen_pick
    assign byte2_o[l] = flat_o[l*32 + 16 +: 8];
  end
endmodule

module gb_top import gb_pkg::*; (
  input  logic        clk,
  input  logic        rst_n,
  input  payload_t    data_i,
  input  logic        ctrl_i,
  input  logic        valid_i,
  output logic        ready_o,
  output logic [31:0] tx_word_o
);
  payload_t scrambled;
  block_t   blk;
  gb_scrambler #(.Descramble(1'b0)) u_scr (.clk, .rst_n, .en(valid_i && ready_o), .din(data_i), .dout(scrambled));
  assign blk = '{hdr: ctrl_i ? SyncCtrl : SyncData, data: scrambled};
  gb_tx_66_32 u_gb (.clk, .rst_n, .blk_i(blk), .blk_valid_i(valid_i), .blk_ready_o(ready_o), .word_o(tx_word_o));
endmodule
