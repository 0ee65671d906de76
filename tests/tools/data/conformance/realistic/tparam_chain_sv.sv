// Storage and arbitration blocks parameterised by the payload type: the type travels two
// levels down into ports, widths come from $bits of it, casts to it and to localparam types.
package tpc_types_pkg;
  typedef struct packed {
    logic [3:0]  tag;
    logic [15:0] data;
    logic        last;
  } beat_t;

  typedef logic [11:0] addr_t;
endpackage

module tpc_reg_slice #(
  parameter type         T     = logic [7:0],
  parameter int unsigned W     = $bits(T),
  parameter bit          BYPASS = 1'b0
) (
  input  logic clk,
  input  logic rst_n,
  input  logic in_valid,
  output logic in_ready,
  input  T     in_data,
  output logic out_valid,
  input  logic out_ready,
  output T     out_data
);
  localparam type word_t = logic [W-1:0];
  word_t q;
  logic  full;

  if (BYPASS) begin : g_bypass
    assign out_valid = in_valid;
    assign out_data  = in_data;
    assign in_ready  = out_ready;
  end else begin : g_reg
    assign in_ready  = !full || out_ready;
    assign out_valid = full;
    assign out_data  = T'(q);
    always_ff @(posedge clk or negedge rst_n) begin
      if (!rst_n) begin
        full <= 1'b0;
        q    <= '0;
      end else if (in_ready) begin
        full <= in_valid;
        if (in_valid) q <= word_t'(in_data);
      end
    end
  end
endmodule

module tpc_fifo #(
  parameter type         ELEM  = logic [7:0],
  parameter int unsigned DEPTH = 4,
  localparam int unsigned AW   = (DEPTH > 1) ? $clog2(DEPTH) : 1
) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        push,
  input  ELEM         wdata,
  input  logic        pop,
  output ELEM         rdata,
  output logic        empty,
  output logic        full,
  output logic [AW:0] count
);
  ELEM mem [DEPTH];
  logic [AW-1:0] wp, rp;

  assign empty = (count == 0);
  assign full  = (count == (AW+1)'(DEPTH));
  assign rdata = mem[rp];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      wp <= '0;
      rp <= '0;
      count <= '0;
    end else begin
      if (push && !full) begin
        mem[wp] <= wdata;
        wp <= (wp == AW'(DEPTH - 1)) ? '0 : wp + 1'b1;
      end
      if (pop && !empty) rp <= (rp == AW'(DEPTH - 1)) ? '0 : rp + 1'b1;
      count <= count + (AW+1)'(push && !full) - (AW+1)'(pop && !empty);
    end
  end
endmodule

// The middle level: the type is handed on to both children and appears in its own ports.
module tpc_buffered_port #(
  parameter type         PAYLOAD = tpc_types_pkg::beat_t,
  parameter int unsigned DEPTH   = 8
) (
  input  logic   clk,
  input  logic   rst_n,
  input  logic   s_valid,
  output logic   s_ready,
  input  PAYLOAD s_data,
  output logic   m_valid,
  input  logic   m_ready,
  output PAYLOAD m_data,
  output logic [$bits(PAYLOAD)-1:0] m_flat
);
  PAYLOAD staged;
  logic   staged_valid, staged_ready;
  logic   f_empty, f_full;
  logic [$clog2(DEPTH):0] f_count;

  tpc_reg_slice #(.T(PAYLOAD)) u_in (
    .clk, .rst_n,
    .in_valid (s_valid), .in_ready (s_ready), .in_data (s_data),
    .out_valid(staged_valid), .out_ready(staged_ready), .out_data(staged)
  );

  tpc_fifo #(.ELEM(PAYLOAD), .DEPTH(DEPTH)) u_fifo (
    .clk, .rst_n,
    .push (staged_valid && staged_ready), .wdata(staged),
    .pop  (m_valid && m_ready), .rdata(m_data),
    .empty(f_empty), .full(f_full), .count(f_count)
  );

  assign staged_ready = !f_full;
  assign m_valid = !f_empty;
  assign m_flat = m_data;
endmodule

module tpc_top (
  input  logic clk,
  input  logic rst_n,
  input  logic a_valid,
  output logic a_ready,
  input  tpc_types_pkg::beat_t a_beat,
  output logic z_valid,
  input  logic z_ready,
  output logic [3:0] z_tag,
  output logic [15:0] z_data,
  input  logic [11:0] addr_in,
  output logic [11:0] addr_out
);
  import tpc_types_pkg::*;

  beat_t z_beat;
  logic [$bits(beat_t)-1:0] z_flat;
  localparam int unsigned BEAT_BITS = $bits(beat_t);

  tpc_buffered_port #(.PAYLOAD(beat_t), .DEPTH(4)) u_port (
    .clk, .rst_n,
    .s_valid(a_valid), .s_ready(a_ready), .s_data(a_beat),
    .m_valid(z_valid), .m_ready(z_ready), .m_data(z_beat), .m_flat(z_flat)
  );

  // A second chain carrying a plain vector type through the same blocks.
  logic addr_ready, addr_valid;
  tpc_reg_slice #(.T(addr_t), .BYPASS(1'b0)) u_addr (
    .clk, .rst_n,
    .in_valid(1'b1), .in_ready(addr_ready), .in_data(addr_in),
    .out_valid(addr_valid), .out_ready(1'b1), .out_data(addr_out)
  );

  assign z_tag  = z_beat.tag;
  beat_t z_cast;
  assign z_cast = beat_t'(z_flat);
  assign z_data = z_cast.data;

  initial begin
    if (BEAT_BITS != 21) $error("unexpected beat width %0d", BEAT_BITS);
  end
endmodule
