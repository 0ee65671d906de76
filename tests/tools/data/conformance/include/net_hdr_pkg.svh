// Protocol header layouts shared by the packet-path modules; included once per compilation.
`ifndef NET_HDR_PKG_SVH
`define NET_HDR_PKG_SVH

package net_types_pkg;
  typedef logic [47:0] mac_addr_t;
  typedef logic [31:0] ip4_addr_t;
  localparam logic [15:0] ETH_TYPE_IPV4 = 16'h0800;
  localparam logic [15:0] ETH_TYPE_VLAN = 16'h8100;
  localparam logic [15:0] ETH_TYPE_ARP  = 16'h0806;
endpackage

package net_hdr_pkg;
  import net_types_pkg::*;
  export net_types_pkg::mac_addr_t;
  export net_types_pkg::ip4_addr_t;

  typedef struct packed {
    mac_addr_t   dst;
    mac_addr_t   src;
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
    logic [5:0]  dscp;
    logic [1:0]  ecn;
    logic [15:0] total_len;
    logic [15:0] ident;
    logic [2:0]  flags;
    logic [12:0] frag_off;
    logic [7:0]  ttl;
    logic [7:0]  proto;
    logic [15:0] checksum;
    ip4_addr_t   src;
    ip4_addr_t   dst;
  } ip4_hdr_t;

  // The same 32 bits seen as a VLAN tag or as the first word of the next header.
  typedef union packed {
    struct packed {
      logic [15:0] tpid;
      vlan_tci_t   tci;
    } tag;
    logic [31:0] word;
    logic [3:0][7:0] bytes;
  } vlan_word_u;

  localparam int ETH_HDR_BYTES = $bits(eth_hdr_t) / 8;
  localparam int IP4_HDR_BYTES = $bits(ip4_hdr_t) / 8;

  function automatic logic [15:0] ones_sum16(input logic [15:0] a, input logic [15:0] b);
    logic [16:0] s;
    s = a + b;
    return s[15:0] + 16'(s[16]);
  endfunction

  function automatic logic [15:0] ip4_checksum(input ip4_hdr_t h);
    logic [15:0] acc;
    logic [IP4_HDR_BYTES*8-1:0] flat;
    flat = h;
    flat[79:64] = '0;  // the checksum field counts as zero
    acc = '0;
    for (int i = 0; i < IP4_HDR_BYTES / 2; i++) acc = ones_sum16(acc, flat[16*i +: 16]);
    return ~acc;
  endfunction
endpackage

`endif
