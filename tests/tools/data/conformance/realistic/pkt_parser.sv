// A packet-header parser and rewriter from a network data path: header layouts from an
// included package (packed structs, a packed union over a VLAN word, an explicit export of
// names from a second package), a byte stream collected into a header buffer and cast to
// the header structs, streaming operators reordering bytes, a header rewrite with a checksum
// update through package functions, a type parameter giving the metadata record, and a
// byte-enable aligned output stage.
`timescale 1ns / 1ps
`include "net_hdr_pkg.svh"

module hdr_capture #(
  parameter int BYTES = 64,
  parameter int DW = 8
) (
  input  logic                  clk,
  input  logic                  rst_n,
  input  logic                  in_valid,
  input  logic [DW*8-1:0]       in_data,
  input  logic                  in_sop,
  output logic [BYTES-1:0][7:0] hdr,
  output logic                  hdr_valid
);
  localparam int BEATS = (BYTES + DW - 1) / DW;
  logic [$clog2(BEATS+1)-1:0] beat;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      beat      <= '0;
      hdr_valid <= 1'b0;
    end else begin
      hdr_valid <= 1'b0;
      if (in_valid) begin
        automatic int base = (in_sop ? 0 : int'(beat)) * DW;
        // Bytes arrive first byte in the top lane; the header keeps byte 0 at the top.
        for (int b = 0; b < DW; b++)
          if (base + b < BYTES) hdr[BYTES-1-(base+b)] <= in_data[8*(DW-1-b) +: 8];
        if (in_sop) beat <= 1;
        else if (beat < BEATS) beat <= beat + 1'b1;
        if ((in_sop ? 1 : int'(beat) + 1) == BEATS) hdr_valid <= 1'b1;
      end
    end
  end
endmodule

module pkt_classify
  import net_hdr_pkg::*;
#(
  parameter type META_T = logic [15:0],
  parameter mac_addr_t LOCAL_MAC = 48'h02_00_00_00_00_01
) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [63:0][7:0] hdr,
  input  logic        hdr_valid,
  output logic        is_local,
  output logic        is_ipv4,
  output logic        has_vlan,
  output logic [11:0] vlan_id,
  output ip4_addr_t   dst_ip,
  output logic        csum_ok,
  output META_T       meta
);
  eth_hdr_t   eth;
  vlan_word_u vlan;
  ip4_hdr_t   ip;
  logic [$bits(ip4_hdr_t)-1:0] ip_bits;

  assign eth  = eth_hdr_t'(hdr[63 -: ETH_HDR_BYTES]);
  assign vlan = vlan_word_u'({hdr[63-12], hdr[63-13], hdr[63-14], hdr[63-15]});
  assign has_vlan = eth.ethertype == net_types_pkg::ETH_TYPE_VLAN;

  always_comb begin
    int offset;
    offset = has_vlan ? ETH_HDR_BYTES + 4 : ETH_HDR_BYTES;
    ip_bits = '0;
    for (int i = 0; i < IP4_HDR_BYTES; i++) ip_bits[8*(IP4_HDR_BYTES-1-i) +: 8] = hdr[63 - offset - i];
    ip = ip4_hdr_t'(ip_bits);
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      {is_local, is_ipv4, csum_ok} <= '0;
      vlan_id <= '0;
      dst_ip  <= '0;
      meta    <= META_T'(0);
    end else if (hdr_valid) begin
      is_local <= eth.dst == LOCAL_MAC || &eth.dst;
      is_ipv4  <= (has_vlan ? vlan.bytes[1:0] : eth.ethertype) == net_types_pkg::ETH_TYPE_IPV4 && ip.version == 4'd4;
      vlan_id  <= has_vlan ? vlan.tag.tci.vid : 12'd0;
      dst_ip   <= ip.dst;
      csum_ok  <= ip4_checksum(ip) == ip.checksum;
      meta     <= META_T'({ip.proto, ip.ttl});
    end
  end
endmodule

module ttl_rewrite
  import net_hdr_pkg::*;
(
  input  ip4_hdr_t in_hdr,
  input  logic     decrement,
  output ip4_hdr_t out_hdr,
  output logic     expired
);
  always_comb begin
    out_hdr = in_hdr;
    expired = in_hdr.ttl <= 8'd1;
    if (decrement && !expired) begin
      out_hdr.ttl = in_hdr.ttl - 8'd1;
      out_hdr.checksum = ip4_checksum(out_hdr);
    end
  end
endmodule

module byte_swap_lanes #(
  parameter int N = 8
) (
  input  logic [N*8-1:0] din,
  input  logic [N-1:0]   keep,
  output logic [N*8-1:0] be_order,
  output logic [N-1:0]   keep_rev,
  output logic [$clog2(N+1)-1:0] count
);
  assign be_order = {<<8{din}};
  assign keep_rev = {<<{keep}};
  always_comb begin
    count = '0;
    foreach (keep[i]) count += keep[i];
  end
endmodule

module pkt_path (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        in_valid,
  input  logic        in_sop,
  input  logic [63:0] in_data,
  output logic        local_ipv4,
  output logic [11:0] vlan_id,
  output logic [31:0] dst_ip,
  output logic [63:0] swapped
);
  typedef struct packed {
    logic [7:0] proto;
    logic [7:0] ttl;
  } meta_t;

  logic [63:0][7:0] hdr;
  logic hdr_valid, is_local, is_ipv4, has_vlan, csum_ok, expired;
  meta_t meta;
  net_hdr_pkg::ip4_hdr_t rewritten;
  logic [3:0] lanes;

  hdr_capture #(.BYTES(64), .DW(8)) u_cap (.clk, .rst_n, .in_valid, .in_data, .in_sop, .hdr, .hdr_valid);

  pkt_classify #(.META_T(meta_t)) u_cls (
    .clk, .rst_n, .hdr, .hdr_valid,
    .is_local, .is_ipv4, .has_vlan, .vlan_id, .dst_ip, .csum_ok, .meta
  );

  ttl_rewrite u_ttl (.in_hdr(u_cls.ip), .decrement(is_ipv4), .out_hdr(rewritten), .expired);

  byte_swap_lanes #(.N(8)) u_swap (.din(in_data), .keep(8'hff), .be_order(swapped), .keep_rev(), .count(lanes));

  assign local_ipv4 = is_local && is_ipv4 && csum_ok && !expired;
endmodule
