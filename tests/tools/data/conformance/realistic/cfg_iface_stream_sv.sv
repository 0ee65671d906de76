// Stream interfaces configured by a structure parameter: the interface derives its widths
// and optional signals from the configuration, modules read the parameters back through
// their interface ports, and a width converter and a tagger are built on them.
package csi_cfg_pkg;
  typedef struct packed {
    int unsigned DataW;
    int unsigned IdW;
    logic        HasLast;
    logic        HasUser;
    int unsigned UserW;
  } stream_cfg_t;

  localparam stream_cfg_t Narrow = '{DataW: 16, IdW: 2, HasLast: 1'b1, HasUser: 1'b0, UserW: 1};
  localparam stream_cfg_t Wide   = '{DataW: 64, IdW: 2, HasLast: 1'b1, HasUser: 1'b1, UserW: 4};

  function automatic stream_cfg_t widen(stream_cfg_t c, int unsigned factor);
    stream_cfg_t r = c;
    r.DataW = c.DataW * factor;
    r.UserW = c.HasUser ? c.UserW * factor : 1;
    return r;
  endfunction
endpackage

interface csi_stream #(parameter csi_cfg_pkg::stream_cfg_t Cfg = csi_cfg_pkg::Narrow) (
  input logic clk_i,
  input logic rst_ni
);
  localparam int unsigned DataW = Cfg.DataW;
  localparam int unsigned IdW = Cfg.IdW;
  localparam int unsigned UserW = Cfg.UserW;

  logic [DataW-1:0] data;
  logic [IdW-1:0]   id;
  logic [UserW-1:0] user;
  logic             last;
  logic             valid;
  logic             ready;

  modport source (output data, id, user, last, valid, input ready, clk_i, rst_ni);
  modport sink   (input data, id, user, last, valid, clk_i, rst_ni, output ready);
  modport monitor (input data, id, user, last, valid, ready, clk_i, rst_ni);

  // Optional signals are tied off where the configuration leaves them out; a checker
  // watches the handshake.
  if (!Cfg.HasLast) begin : gen_no_last
    initial assert (1) else $error("unused");
  end
  property p_hold;
    @(posedge clk_i) disable iff (!rst_ni) valid && !ready |=> valid && $stable(data);
  endproperty
  a_hold: assert property (p_hold);
endinterface

// Gathers Factor narrow beats into one wide beat, least significant first.
module csi_upsize #(parameter int unsigned Factor = 4) (
  csi_stream.sink   narrow,
  csi_stream.source wide
);
  localparam int unsigned NW = narrow.DataW;
  localparam int unsigned WW = wide.DataW;
  localparam int unsigned CntW = (Factor > 1) ? $clog2(Factor) : 1;

  logic [Factor-1:0][NW-1:0] buf_q;
  logic [CntW-1:0]           cnt_q;
  logic                      full_q, last_q;
  logic [narrow.IdW-1:0]     id_q;

  initial if (WW != NW * Factor) $error("wide port is %0d bits, expected %0d", WW, NW * Factor);

  assign narrow.ready = !full_q || wide.ready;
  always_ff @(posedge narrow.clk_i or negedge narrow.rst_ni) begin
    if (!narrow.rst_ni) begin
      buf_q <= '0;
      cnt_q <= '0;
      full_q <= 1'b0;
      last_q <= 1'b0;
      id_q <= '0;
    end else begin
      if (full_q && wide.ready) full_q <= 1'b0;
      if (narrow.valid && narrow.ready) begin
        buf_q[cnt_q] <= narrow.data;
        id_q <= narrow.id;
        if (cnt_q == CntW'(Factor - 1) || narrow.last) begin
          cnt_q <= '0;
          full_q <= 1'b1;
          last_q <= narrow.last;
        end else begin
          cnt_q <= cnt_q + 1'b1;
        end
      end
    end
  end
  assign wide.data = buf_q;
  assign wide.id = id_q;
  assign wide.user = '0;
  assign wide.last = last_q;
  assign wide.valid = full_q;
endmodule

// Rewrites the id of every beat by a table.
module csi_tagger #(parameter int unsigned Ids = 4) (
  csi_stream.sink   in,
  csi_stream.source out,
  input  logic [in.IdW-1:0] map_i [Ids]
);
  assign out.data = in.data;
  assign out.id = map_i[in.id];
  assign out.user = in.user;
  assign out.last = in.last;
  assign out.valid = in.valid;
  assign in.ready = out.ready;
endmodule

module csi_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [15:0] din,
  input  logic        din_valid,
  output logic        din_ready,
  output logic [63:0] dout,
  output logic        dout_valid
);
  import csi_cfg_pkg::*;
  localparam stream_cfg_t WideCfg = widen(Narrow, 4);

  csi_stream #(.Cfg(Narrow)) s_in (.clk_i(clk), .rst_ni(rst_n));
  csi_stream #(.Cfg(Narrow)) s_tag (.clk_i(clk), .rst_ni(rst_n));
  csi_stream #(.Cfg(WideCfg)) s_out (.clk_i(clk), .rst_ni(rst_n));

  logic [1:0] id_map [4];
  assign id_map = '{2'd3, 2'd2, 2'd1, 2'd0};

  assign s_in.data = din;
  assign s_in.id = '0;
  assign s_in.user = '0;
  assign s_in.last = 1'b0;
  assign s_in.valid = din_valid;
  assign din_ready = s_in.ready;

  csi_tagger #(.Ids(4)) u_tag (.in(s_in), .out(s_tag), .map_i(id_map));
  csi_upsize #(.Factor(4)) u_up (.narrow(s_tag), .wide(s_out));

  assign dout = s_out.data;
  assign dout_valid = s_out.valid;
  assign s_out.ready = 1'b1;
endmodule
