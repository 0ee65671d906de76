// A CRC and LFSR library as protocol cores share it: polynomials, widths, reflection and final
// XOR as parameters, the next-state function computed bit-serially inside a function and
// unrolled over a data word by the synthesis tool, a parallel CRC engine with byte enables,
// Galois and Fibonacci scramblers with tap masks, a PRBS checker counting errors, and a table
// of standard polynomials held in a localparam array of structures.
`timescale 1ns / 1ps

package crc_pkg;
  typedef struct packed {
    logic [31:0] poly;
    logic [31:0] init;
    logic [31:0] xor_out;
    logic        refin;
    logic        refout;
    logic [5:0]  width;
  } crc_cfg_t;

  typedef enum int unsigned {CRC8_ATM, CRC16_CCITT, CRC16_USB, CRC32_ETH, CRC_KINDS} crc_kind_e;

  localparam crc_cfg_t CRC_TABLE [CRC_KINDS] = '{
    '{poly: 32'h07,       init: 32'h00,       xor_out: 32'h00,       refin: 1'b0, refout: 1'b0, width: 6'd8},
    '{poly: 32'h1021,     init: 32'hffff,     xor_out: 32'h0000,     refin: 1'b0, refout: 1'b0, width: 6'd16},
    '{poly: 32'h8005,     init: 32'hffff,     xor_out: 32'hffff,     refin: 1'b1, refout: 1'b1, width: 6'd16},
    '{poly: 32'h04c11db7, init: 32'hffffffff, xor_out: 32'hffffffff, refin: 1'b1, refout: 1'b1, width: 6'd32}
  };

  // One data bit into a CRC register of width w, most significant bit first.
  function automatic logic [31:0] crc_bit(input logic [31:0] crc, input logic [31:0] poly, input int w,
                                           input logic d);
    logic fb;
    fb = crc[w-1] ^ d;
    crc_bit = (crc << 1) & ((64'd1 << w) - 1);
    if (fb) crc_bit ^= poly;
    return crc_bit & ((64'd1 << w) - 1);
  endfunction

  function automatic logic [31:0] reflect(input logic [31:0] v, input int w);
    reflect = '0;
    for (int i = 0; i < w; i++) reflect[i] = v[w-1-i];
  endfunction
endpackage

module crc_engine
  import crc_pkg::*;
#(
  parameter crc_kind_e KIND = CRC32_ETH,
  parameter int        DW = 32,
  localparam crc_cfg_t CFG = CRC_TABLE[KIND],
  localparam int       W = CFG.width
) (
  input  logic            clk,
  input  logic            rst,
  input  logic            start,
  input  logic            valid,
  input  logic [DW-1:0]   data,
  input  logic [DW/8-1:0] be,
  output logic [W-1:0]    crc,
  output logic            match
);
  logic [31:0] state, next;

  // Bytes are taken lowest first; within a byte the bit order follows the reflection flag.
  always_comb begin
    next = state;
    for (int b = 0; b < DW / 8; b++) begin
      if (!be[b]) continue;
      for (int i = 0; i < 8; i++)
        next = crc_bit(next, CFG.poly, W, CFG.refin ? data[8*b+i] : data[8*b+7-i]);
    end
  end

  always_ff @(posedge clk)
    if (rst || start) state <= CFG.init;
    else if (valid) state <= next;

  assign crc = W'((CFG.refout ? reflect(state, W) : state) ^ CFG.xor_out);
  // The residue left when the received CRC is run through the register too.
  assign match = state[W-1:0] == W'(KIND == CRC32_ETH ? 32'hc704dd7b : 32'h0);
endmodule

module lfsr #(
  parameter int          N = 16,
  parameter logic [N-1:0] TAPS = 16'hb400,
  parameter logic [N-1:0] SEED = '1,
  parameter bit          GALOIS = 1'b1
) (
  input  logic         clk,
  input  logic         rst,
  input  logic         en,
  output logic [N-1:0] q,
  output logic         bit_out
);
  always_ff @(posedge clk) begin
    if (rst) q <= SEED;
    else if (en) begin
      if (GALOIS) q <= q[0] ? (q >> 1) ^ TAPS : q >> 1;
      else q <= {^(q & TAPS), q[N-1:1]};
    end
  end
  assign bit_out = q[0];
endmodule

// Self-synchronising scrambler x^58 + x^39 + 1 over a data word.
module scrambler58 #(
  parameter int DW = 64,
  parameter bit DESCRAMBLE = 1'b0
) (
  input  logic          clk,
  input  logic          rst,
  input  logic          valid,
  input  logic [DW-1:0] din,
  output logic [DW-1:0] dout
);
  logic [57:0] state;
  logic [DW+57:0] line;

  always_comb begin
    line[57:0] = state;
    for (int i = 0; i < DW; i++) begin
      dout[i] = din[i] ^ line[i + 57 - 38] ^ line[i];
      line[58 + i] = DESCRAMBLE ? din[i] : dout[i];
    end
  end

  always_ff @(posedge clk)
    if (rst) state <= '1;
    else if (valid) state <= line[DW +: 58];
endmodule

module prbs_check #(
  parameter int N = 31,
  parameter int TAP = 28
) (
  input  logic        clk,
  input  logic        rst,
  input  logic        din,
  output logic        locked,
  output logic [15:0] errors
);
  logic [N-1:0] hist;
  logic expect_bit;
  logic [3:0] good_run;

  assign expect_bit = hist[N-1] ^ hist[TAP-1];

  always_ff @(posedge clk) begin
    if (rst) begin
      hist     <= '0;
      locked   <= 1'b0;
      errors   <= '0;
      good_run <= '0;
    end else begin
      hist <= {hist[N-2:0], din};
      if (din == expect_bit) begin
        if (good_run != '1) good_run <= good_run + 1'b1;
        else locked <= 1'b1;
      end else begin
        good_run <= '0;
        if (locked && errors != '1) errors <= errors + 1'b1;
      end
    end
  end
endmodule

module crc_lfsr_top (
  input  logic        clk,
  input  logic        rst,
  input  logic        start,
  input  logic        valid,
  input  logic [31:0] data,
  output logic [31:0] crc32,
  output logic [15:0] crc16,
  output logic        ok,
  output logic [15:0] prbs_errors
);
  logic [15:0] lfsr_q;
  logic        lfsr_bit, prbs_locked, ok16;
  logic [63:0] scr;

  crc_engine #(.KIND(crc_pkg::CRC32_ETH), .DW(32)) u_crc32 (
    .clk, .rst, .start, .valid, .data, .be(4'hf), .crc(crc32), .match(ok)
  );
  crc_engine #(.KIND(crc_pkg::CRC16_CCITT), .DW(32)) u_crc16 (
    .clk, .rst, .start, .valid, .data, .be(4'b0011), .crc(crc16), .match(ok16)
  );
  lfsr #(.N(16), .TAPS(16'hb400)) u_lfsr (.clk, .rst, .en(valid), .q(lfsr_q), .bit_out(lfsr_bit));
  scrambler58 u_scr (.clk, .rst, .valid, .din({data, data}), .dout(scr));
  prbs_check u_prbs (.clk, .rst, .din(lfsr_bit), .locked(prbs_locked), .errors(prbs_errors));
endmodule
