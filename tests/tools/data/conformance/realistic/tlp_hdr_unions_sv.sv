// Packet header handling with packed unions of header layouts: a transaction-layer style
// header whose first double word is shared by every format and whose remaining words are a
// packed union of memory, completion and message layouts; byte-order conversion of the
// header with the streaming operator; a header parser that classifies by `unique casez` on
// the format and type fields; and a completion builder returning a struct from a function.
package tlp_pkg;
  typedef enum logic [2:0] {
    FMT_3DW_NODATA = 3'b000,
    FMT_4DW_NODATA = 3'b001,
    FMT_3DW_DATA   = 3'b010,
    FMT_4DW_DATA   = 3'b011,
    FMT_PREFIX     = 3'b100
  } fmt_e;

  typedef enum logic [2:0] { CPL_SC = 3'b000, CPL_UR = 3'b001, CPL_CRS = 3'b010, CPL_CA = 3'b100 } cpl_status_e;

  typedef struct packed {
    fmt_e       fmt;
    logic [4:0] kind;
    logic       t9;
    logic [2:0] tc;
    logic       t8, attr2, ln, th, td, ep;
    logic [1:0] attr;
    logic [1:0] at;
    logic [9:0] length;
  } dw0_t;

  typedef struct packed {
    logic [15:0] requester_id;
    logic [7:0]  tag;
    logic [3:0]  last_be;
    logic [3:0]  first_be;
    logic [63:0] address;   // the upper half is zero for a 3DW header
  } mem_hdr_t;

  typedef struct packed {
    logic [15:0] completer_id;
    cpl_status_e status;
    logic        bcm;
    logic [11:0] byte_count;
    logic [15:0] requester_id;
    logic [7:0]  tag;
    logic        rsvd;
    logic [6:0]  lower_addr;
    logic [31:0] unused;
  } cpl_hdr_t;

  typedef struct packed {
    logic [15:0] requester_id;
    logic [7:0]  tag;
    logic [7:0]  code;
    logic [63:0] payload;
  } msg_hdr_t;

  typedef union packed {
    mem_hdr_t mem;
    cpl_hdr_t cpl;
    msg_hdr_t msg;
    logic [95:0] raw;
  } body_u;

  typedef struct packed {
    dw0_t  dw0;
    body_u body;
  } hdr_t;

  typedef enum logic [2:0] { K_MRD, K_MWR, K_CPL, K_CPLD, K_MSG, K_CFG, K_BAD } kind_e;

  localparam int unsigned HdrBytes = $bits(hdr_t) / 8;

  function automatic logic has_data(input dw0_t d);
    return d.fmt inside {FMT_3DW_DATA, FMT_4DW_DATA};
  endfunction

  function automatic hdr_t make_cpl(input hdr_t req, input logic [15:0] my_id, input cpl_status_e st);
    hdr_t c;
    c = '0;
    c.dw0.fmt    = st == CPL_SC && req.dw0.kind == 5'b00000 ? FMT_3DW_DATA : FMT_3DW_NODATA;
    c.dw0.kind   = 5'b01010;
    c.dw0.tc     = req.dw0.tc;
    c.dw0.attr   = req.dw0.attr;
    c.dw0.length = req.dw0.length;
    c.body.cpl.completer_id = my_id;
    c.body.cpl.status       = st;
    c.body.cpl.byte_count   = {req.dw0.length, 2'b00};
    c.body.cpl.requester_id = req.body.mem.requester_id;
    c.body.cpl.tag          = req.body.mem.tag;
    c.body.cpl.lower_addr   = req.body.mem.address[6:0];
    return c;
  endfunction
endpackage

module tlp_hdr_swap import tlp_pkg::*; (
  input  logic [HdrBytes*8-1:0] wire_i,   // bytes in link order
  output hdr_t                  hdr_o,
  input  hdr_t                  hdr_i,
  output logic [HdrBytes*8-1:0] wire_o
);
  // Each double word arrives most significant byte first; the struct is big-endian overall.
  logic [HdrBytes/4-1:0][31:0] dws_in, dws_out;
  always_comb begin
    dws_in = wire_i;
    for (int i = 0; i < HdrBytes / 4; i++) dws_in[i] = {<<8{dws_in[i]}};
    hdr_o = hdr_t'({<<32{dws_in}});
  end
  always_comb begin
    dws_out = {<<32{hdr_i}};
    foreach (dws_out[i]) dws_out[i] = {<<8{dws_out[i]}};
  end
  assign wire_o = dws_out;
endmodule

module tlp_classify import tlp_pkg::*; (
  input  hdr_t        hdr_i,
  output kind_e       kind_o,
  output logic [63:0] addr_o,
  output logic        four_dw_o,
  output logic [11:0] bytes_o
);
  logic [7:0] fmt_type;
  assign fmt_type  = {hdr_i.dw0.fmt, hdr_i.dw0.kind};
  assign four_dw_o = hdr_i.dw0.fmt[0];

  always_comb begin
    kind_o = K_BAD;
    unique casez (fmt_type)
      8'b000_00000, 8'b001_00000: kind_o = K_MRD;
      8'b010_00000, 8'b011_00000: kind_o = K_MWR;
      8'b000_01010:               kind_o = K_CPL;
      8'b010_01010:               kind_o = K_CPLD;
      8'b0?1_10???:               kind_o = K_MSG;
      8'b0?0_0010?:               kind_o = K_CFG;
      default:                    kind_o = K_BAD;
    endcase
  end

  always_comb begin
    addr_o = four_dw_o ? hdr_i.body.mem.address : {32'b0, hdr_i.body.mem.address[63:32]};
    addr_o[1:0] = 2'b00;
  end

  // Bytes covered, from the length and the first/last byte enables.
  always_comb begin
    automatic logic [3:0] fbe = hdr_i.body.mem.first_be;
    automatic logic [3:0] lbe = hdr_i.body.mem.last_be;
    automatic int unsigned len = hdr_i.dw0.length == '0 ? 1024 : hdr_i.dw0.length;
    automatic int unsigned drop_front = 0, drop_back = 0;
    priority casez (fbe)
      4'b???1: drop_front = 0;
      4'b??10: drop_front = 1;
      4'b?100: drop_front = 2;
      4'b1000: drop_front = 3;
      default: drop_front = 0;
    endcase
    if (len > 1)
      priority casez (lbe)
        4'b1???: drop_back = 0;
        4'b01??: drop_back = 1;
        4'b001?: drop_back = 2;
        4'b0001: drop_back = 3;
        default: drop_back = 0;
      endcase
    bytes_o = 12'(len * 4 - drop_front - drop_back);
  end
endmodule

module tlp_responder import tlp_pkg::*; #(parameter logic [15:0] MyId = 16'h0100) (
  input  logic clk,
  input  logic rst_n,
  input  logic [HdrBytes*8-1:0] rx_i,
  input  logic rx_valid_i,
  output logic [HdrBytes*8-1:0] tx_o,
  output logic tx_valid_o,
  output logic [63:0] rd_addr_o,
  output logic rd_o
);
  hdr_t rx_hdr, tx_hdr_d, tx_hdr_q;
  kind_e kind;
  logic [63:0] addr;
  logic four_dw;
  logic [11:0] nbytes;

  tlp_hdr_swap u_rx (.wire_i(rx_i), .hdr_o(rx_hdr), .hdr_i(tx_hdr_q), .wire_o(tx_o));
  tlp_classify u_cls (.hdr_i(rx_hdr), .kind_o(kind), .addr_o(addr), .four_dw_o(four_dw), .bytes_o(nbytes));

  always_comb begin
    tx_hdr_d = tx_hdr_q;
    unique case (kind)
      K_MRD:         tx_hdr_d = make_cpl(rx_hdr, MyId, nbytes > 12'd512 ? CPL_CA : CPL_SC);
      K_CFG, K_BAD:  tx_hdr_d = make_cpl(rx_hdr, MyId, CPL_UR);
      default:       ;
    endcase
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      tx_hdr_q   <= '0;
      tx_valid_o <= 1'b0;
      rd_o       <= 1'b0;
      rd_addr_o  <= '0;
    end else begin
      tx_valid_o <= rx_valid_i && kind inside {K_MRD, K_CFG, K_BAD};
      rd_o       <= rx_valid_i && kind == K_MRD && !has_data(rx_hdr.dw0);
      if (rx_valid_i) begin
        tx_hdr_q  <= tx_hdr_d;
        rd_addr_o <= addr;
      end
    end
endmodule
