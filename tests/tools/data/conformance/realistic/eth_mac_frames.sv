// An Ethernet MAC receive and transmit fragment: packed-struct frame headers overlaid by
// packed unions, a table-free CRC-32 function, byte-lane shuffles with the streaming
// operators, a header parser state machine with unique0 and priority decisions, a VLAN tag
// stripper and a transmit padder that counts bytes with saturation.
package emx_pkg;
  typedef logic [47:0] mac_addr_t;

  typedef enum logic [15:0] {
    ET_IPV4 = 16'h0800,
    ET_ARP  = 16'h0806,
    ET_VLAN = 16'h8100,
    ET_IPV6 = 16'h86DD
  } ethertype_e;

  typedef struct packed {
    mac_addr_t  dst;
    mac_addr_t  src;
    logic [15:0] ethertype;
  } eth_hdr_t;

  typedef struct packed {
    logic [2:0]  pcp;
    logic        dei;
    logic [11:0] vid;
  } vlan_tci_t;

  typedef struct packed {
    logic [3:0]  version;
    logic [3:0]  ihl;
    logic [7:0]  tos;
    logic [15:0] total_len;
    logic [15:0] ident;
    logic [2:0]  flags;
    logic [12:0] frag_off;
    logic [7:0]  ttl;
    logic [7:0]  proto;
    logic [15:0] csum;
    logic [31:0] src_ip;
    logic [31:0] dst_ip;
  } ipv4_hdr_t;

  // A header beat seen either as a whole or as its fields.
  typedef union packed {
    logic [$bits(eth_hdr_t)-1:0] raw;
    eth_hdr_t                    hdr;
    logic [13:0][7:0]            bytes;
  } eth_beat_u;

  typedef union packed {
    logic [15:0] raw;
    vlan_tci_t   tci;
  } tci_u;

  localparam int unsigned MIN_FRAME = 60;
  localparam logic [31:0] CRC_POLY = 32'h04C1_1DB7;
  localparam logic [31:0] CRC_RESIDUE = 32'hC704_DD7B;

  // One byte into a reflected CRC-32, bit by bit.
  function automatic logic [31:0] crc32_byte(input logic [31:0] crc, input logic [7:0] data);
    logic [31:0] c;
    c = crc;
    for (int i = 0; i < 8; i++) begin
      if (c[31] ^ data[i]) c = {c[30:0], 1'b0} ^ CRC_POLY;
      else                 c = {c[30:0], 1'b0};
    end
    return c;
  endfunction

  function automatic logic [31:0] bit_reverse32(input logic [31:0] v);
    return {<<{v}};
  endfunction

  function automatic logic [15:0] swap16(input logic [15:0] v);
    return {<<8{v}};
  endfunction

  // The ones'-complement sum of a 20-byte header given as ten words.
  function automatic logic [15:0] ip_checksum(input logic [9:0][15:0] words);
    logic [19:0] sum;
    sum = '0;
    foreach (words[i]) sum += words[i];
    sum = sum[15:0] + {12'd0, sum[19:16]};
    sum = sum[15:0] + {12'd0, sum[19:16]};
    return ~sum[15:0];
  endfunction

  function automatic bit is_multicast(mac_addr_t a);
    return a[40];
  endfunction
endpackage

module emx_rx_parser
  import emx_pkg::*;
#(
  parameter mac_addr_t OWN_MAC = 48'h02_00_00_00_00_01,
  parameter bit        PROMISC = 1'b0
) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [7:0]  rx_data,
  input  logic        rx_valid,
  input  logic        rx_last,
  output eth_hdr_t    hdr,
  output vlan_tci_t   vlan,
  output logic        vlan_present,
  output logic        hdr_valid,
  output logic        frame_ok,
  output logic        frame_drop,
  output logic [7:0]  payload,
  output logic        payload_valid
);
  typedef enum logic [2:0] {S_IDLE, S_HDR, S_TAG, S_PAYLOAD, S_DROP} state_e;
  state_e state, state_n;

  eth_beat_u   beat;
  tci_u        tci;
  logic [4:0]  count;
  logic [31:0] crc;
  logic        addr_match;

  assign addr_match = PROMISC || beat.hdr.dst == OWN_MAC || is_multicast(beat.hdr.dst) ||
                      &beat.hdr.dst;

  always_comb begin
    state_n = state;
    unique0 case (state)
      S_IDLE:    if (rx_valid) state_n = S_HDR;
      S_HDR:     if (rx_valid && count == 5'd13) state_n = S_TAG;
      S_TAG: begin
        priority if (!addr_match)                      state_n = S_DROP;
        else if (beat.hdr.ethertype == ET_VLAN && !vlan_present) state_n = S_TAG;
        else                                           state_n = S_PAYLOAD;
      end
      S_PAYLOAD, S_DROP: if (rx_valid && rx_last) state_n = S_IDLE;
    endcase
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state        <= S_IDLE;
      count        <= '0;
      beat         <= '0;
      tci          <= '0;
      crc          <= '1;
      vlan_present <= 1'b0;
    end else begin
      state <= state_n;
      if (rx_valid) begin
        crc <= crc32_byte(crc, rx_data);
        if (state == S_IDLE || state == S_HDR) begin
          beat.bytes <= {beat.bytes[12:0], rx_data};
          count <= count + 5'd1;
        end else if (state == S_TAG && beat.hdr.ethertype == ET_VLAN && !vlan_present) begin
          tci.raw <= {tci.raw[7:0], rx_data};
          count <= count + 5'd1;
          if (count == 5'd17) vlan_present <= 1'b1;
        end
      end
      if (state_n == S_IDLE) begin
        count <= '0;
        crc <= '1;
        vlan_present <= 1'b0;
      end
    end
  end

  assign hdr           = beat.hdr;
  assign vlan          = tci.tci;
  assign hdr_valid     = state == S_PAYLOAD;
  assign payload       = rx_data;
  assign payload_valid = rx_valid && state == S_PAYLOAD;
  assign frame_ok      = rx_valid && rx_last && state == S_PAYLOAD && crc32_byte(crc, rx_data) == CRC_RESIDUE;
  assign frame_drop    = rx_valid && rx_last && (state == S_DROP || !frame_ok);
endmodule

module emx_tx_padder
  import emx_pkg::MIN_FRAME;
(
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] in_data,
  input  logic       in_valid,
  input  logic       in_last,
  output logic       in_ready,
  output logic [7:0] out_data,
  output logic       out_valid,
  output logic       out_last,
  input  logic       out_ready
);
  logic [6:0] sent;
  logic       padding;

  // A count that stops at its top rather than wrapping.
  function automatic logic [6:0] sat_inc(logic [6:0] v);
    return (v == '1) ? v : v + 7'd1;
  endfunction

  assign in_ready  = out_ready && !padding;
  assign out_valid = padding || in_valid;
  assign out_data  = padding ? 8'h00 : in_data;
  assign out_last  = padding ? (sent == 7'(MIN_FRAME - 1)) : (in_last && sent >= 7'(MIN_FRAME - 1));

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      sent    <= '0;
      padding <= 1'b0;
    end else if (out_valid && out_ready) begin
      sent <= out_last ? '0 : sat_inc(sent);
      if (!padding && in_last && sent < 7'(MIN_FRAME - 1)) padding <= 1'b1;
      else if (out_last) padding <= 1'b0;
    end
endmodule

module emx_vlan_strip (
  input  logic                   clk,
  input  emx_pkg::eth_hdr_t      hdr_in,
  input  emx_pkg::vlan_tci_t     tci_in,
  input  logic                   tagged_in,
  output emx_pkg::eth_hdr_t      hdr_out,
  output logic [11:0]            vid_out,
  output logic [15:0]            csum_out
);
  import emx_pkg::*;
  ipv4_hdr_t ip;
  logic [9:0][15:0] words;

  always_comb begin
    ip = '{version: 4'd4, ihl: 4'd5, ttl: 8'd64, proto: 8'd17, default: '0};
    ip.src_ip = hdr_in.src[31:0];
    ip.dst_ip = hdr_in.dst[31:0];
    words = ip;
  end

  always_ff @(posedge clk) begin
    hdr_out <= hdr_in;
    if (tagged_in) hdr_out.ethertype <= swap16(swap16(ET_IPV4));
    vid_out  <= tagged_in ? tci_in.vid : 12'd0;
    csum_out <= ip_checksum(words);
  end
endmodule

module emx_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] rx_data,
  input  logic       rx_valid,
  input  logic       rx_last,
  output logic [7:0] tx_data,
  output logic       tx_valid,
  output logic       tx_last,
  input  logic       tx_ready,
  output logic [11:0] vid,
  output logic [15:0] csum
);
  emx_pkg::eth_hdr_t  hdr, hdr_s;
  emx_pkg::vlan_tci_t tci;
  logic vlan_present, hdr_valid, frame_ok, frame_drop, pay_valid, pad_ready;
  logic [7:0] pay;

  emx_rx_parser #(.OWN_MAC(48'h02_12_34_56_78_9A)) u_rx (
    .clk, .rst_n, .rx_data, .rx_valid, .rx_last,
    .hdr, .vlan(tci), .vlan_present, .hdr_valid, .frame_ok, .frame_drop,
    .payload(pay), .payload_valid(pay_valid)
  );

  emx_vlan_strip u_strip (.clk, .hdr_in(hdr), .tci_in(tci), .tagged_in(vlan_present),
                          .hdr_out(hdr_s), .vid_out(vid), .csum_out(csum));

  emx_tx_padder u_pad (
    .clk, .rst_n, .in_data(pay), .in_valid(pay_valid), .in_last(rx_last && pay_valid),
    .in_ready(pad_ready), .out_data(tx_data), .out_valid(tx_valid), .out_last(tx_last),
    .out_ready(tx_ready)
  );
endmodule
