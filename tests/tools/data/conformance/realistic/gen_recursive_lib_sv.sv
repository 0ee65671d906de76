// Generic building blocks written as recursive and type-parameterised modules: a population
// counter that instantiates itself on each half of its input, a binary-tree maximum finder
// whose leaves carry a payload of a type parameter, an index-width helper in a math package
// used in `localparam type` declarations, a stream register and a multi-bank memory wrapper
// that maps addresses to banks with `generate case` on the bank count.
package gm_math_pkg;
  function automatic int unsigned idx_width(input int unsigned n);
    return (n > 32'd1) ? unsigned'($clog2(n)) : 32'd1;
  endfunction

  function automatic int unsigned ceil_div(input int unsigned a, input int unsigned b);
    return (a + b - 1) / b;
  endfunction
endpackage

module gm_popcount #(
  parameter int unsigned Width = 16,
  localparam int unsigned OutW = $clog2(Width + 1)
) (
  input  logic [Width-1:0] data_i,
  output logic [OutW-1:0]  count_o
);
  if (Width == 1) begin : gen_leaf
    assign count_o = data_i;
  end else if (Width == 2) begin : gen_pair
    assign count_o = data_i[0] + data_i[1];
  end else begin : gen_split
    localparam int unsigned LoW = Width / 2;
    localparam int unsigned HiW = Width - LoW;
    localparam int unsigned LoOutW = $clog2(LoW + 1);
    localparam int unsigned HiOutW = $clog2(HiW + 1);
    logic [LoOutW-1:0] lo_count;
    logic [HiOutW-1:0] hi_count;
    gm_popcount #(.Width(LoW)) i_lo (.data_i(data_i[LoW-1:0]),     .count_o(lo_count));
    gm_popcount #(.Width(HiW)) i_hi (.data_i(data_i[Width-1:LoW]), .count_o(hi_count));
    assign count_o = OutW'(lo_count) + OutW'(hi_count);
  end
endmodule

module gm_max_tree #(
  parameter int unsigned N       = 8,
  parameter type         key_t   = logic [7:0],
  parameter type         data_t  = logic,
  localparam int unsigned IdxW   = gm_math_pkg::idx_width(N),
  localparam type        idx_t   = logic [IdxW-1:0]
) (
  input  key_t  [N-1:0] key_i,
  input  data_t [N-1:0] data_i,
  input  logic  [N-1:0] valid_i,
  output key_t          key_o,
  output data_t         data_o,
  output idx_t          idx_o,
  output logic          valid_o
);
  if (N == 1) begin : gen_one
    assign key_o   = key_i[0];
    assign data_o  = data_i[0];
    assign idx_o   = '0;
    assign valid_o = valid_i[0];
  end else begin : gen_tree
    localparam int unsigned NL = N / 2;
    localparam int unsigned NR = N - NL;
    localparam int unsigned LW = gm_math_pkg::idx_width(NL);
    localparam int unsigned RW = gm_math_pkg::idx_width(NR);
    key_t  key_l, key_r;
    data_t data_l, data_r;
    logic [LW-1:0] idx_l;
    logic [RW-1:0] idx_r;
    logic  v_l, v_r, take_r;

    gm_max_tree #(.N(NL), .key_t(key_t), .data_t(data_t)) i_left (
      .key_i(key_i[NL-1:0]), .data_i(data_i[NL-1:0]), .valid_i(valid_i[NL-1:0]),
      .key_o(key_l), .data_o(data_l), .idx_o(idx_l), .valid_o(v_l));
    gm_max_tree #(.N(NR), .key_t(key_t), .data_t(data_t)) i_right (
      .key_i(key_i[N-1:NL]), .data_i(data_i[N-1:NL]), .valid_i(valid_i[N-1:NL]),
      .key_o(key_r), .data_o(data_r), .idx_o(idx_r), .valid_o(v_r));

    assign take_r  = v_r && (!v_l || key_r > key_l);
    assign key_o   = take_r ? key_r : key_l;
    assign data_o  = take_r ? data_r : data_l;
    assign idx_o   = take_r ? idx_t'(NL) + idx_t'(idx_r) : idx_t'(idx_l);
    assign valid_o = v_l | v_r;
  end
endmodule

module gm_stream_reg #(
  parameter type T = logic
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic clr_i,
  input  logic valid_i,
  output logic ready_o,
  input  T     data_i,
  output logic valid_o,
  input  logic ready_i,
  output T     data_o
);
  logic full_q;
  T     data_q;
  assign ready_o = ready_i || !full_q;
  assign valid_o = full_q;
  assign data_o  = data_q;

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      full_q <= 1'b0;
      data_q <= T'('0);
    end else if (clr_i) begin
      full_q <= 1'b0;
    end else if (ready_o) begin
      full_q <= valid_i;
      if (valid_i) data_q <= data_i;
    end
  end
endmodule

module gm_multibank #(
  parameter int unsigned NumWords = 1024,
  parameter int unsigned DataW    = 32,
  parameter int unsigned NumBanks = 4,
  parameter bit          Interleave = 1'b1,
  localparam int unsigned AddrW = gm_math_pkg::idx_width(NumWords),
  localparam int unsigned BankW = gm_math_pkg::idx_width(NumBanks),
  localparam int unsigned BankWords = gm_math_pkg::ceil_div(NumWords, NumBanks),
  localparam type addr_t = logic [AddrW-1:0],
  localparam type data_t = logic [DataW-1:0]
) (
  input  logic  clk_i,
  input  logic  req_i,
  input  logic  we_i,
  input  addr_t addr_i,
  input  data_t wdata_i,
  output data_t rdata_o
);
  localparam int unsigned RowW = gm_math_pkg::idx_width(BankWords);
  logic [BankW-1:0] bank, bank_q;
  logic [RowW-1:0]  row;
  data_t [NumBanks-1:0] bank_rdata;

  case (NumBanks)
    1: begin : gen_single
      assign bank = '0;
      assign row  = addr_i[RowW-1:0];
    end
    default: begin : gen_banked
      if (Interleave) begin : gen_low_bits
        assign bank = addr_i[BankW-1:0];
        assign row  = RowW'(addr_i >> BankW);
      end else begin : gen_high_bits
        assign bank = BankW'(addr_i / BankWords);
        assign row  = RowW'(addr_i % BankWords);
      end
    end
  endcase

  for (genvar b = 0; b < NumBanks; b++) begin : gen_bank
    data_t mem [BankWords];
    always_ff @(posedge clk_i) begin
      if (req_i && bank == BankW'(b)) begin
        if (we_i) mem[row] <= wdata_i;
        bank_rdata[b] <= mem[row];
      end
    end
  end

  always_ff @(posedge clk_i) if (req_i) bank_q <= bank;
  assign rdata_o = bank_rdata[bank_q];
endmodule

module gm_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic [23:0] flags_i,
  input  logic [5:0][9:0] key_i,
  input  logic [5:0]  valid_i,
  output logic [4:0]  ones_o,
  output logic [2:0]  best_o,
  output logic [31:0] rdata_o
);
  typedef struct packed { logic [3:0] tag; logic par; } meta_t;
  meta_t [5:0] meta;
  meta_t       best_meta;
  logic [9:0]  best_key;
  logic        best_valid;
  logic [4:0]  ones_q;
  logic        ones_valid;

  for (genvar k = 0; k < 6; k++) begin : gen_meta
    assign meta[k] = '{tag: 4'(k), par: ^key_i[k]};
  end

  gm_popcount #(.Width(24)) i_pop (.data_i(flags_i), .count_o(ones_o));
  gm_max_tree #(.N(6), .key_t(logic [9:0]), .data_t(meta_t)) i_max (
    .key_i, .data_i(meta), .valid_i, .key_o(best_key), .data_o(best_meta), .idx_o(best_o), .valid_o(best_valid));
  gm_stream_reg #(.T(logic [4:0])) i_reg (
    .clk_i, .rst_ni, .clr_i(1'b0), .valid_i(best_valid), .ready_o(), .data_i(ones_o),
    .valid_o(ones_valid), .ready_i(1'b1), .data_o(ones_q));
  gm_multibank #(.NumWords(600), .NumBanks(3), .Interleave(1'b0)) i_mem (
    .clk_i, .req_i(ones_valid), .we_i(best_meta.par), .addr_i({ones_q, best_key[4:0]}),
    .wdata_i({22'b0, best_key}), .rdata_o);
endmodule
