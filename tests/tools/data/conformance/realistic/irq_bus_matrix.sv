// An interrupt controller and a small bus matrix: priority-if masking, unique0 case on the
// acknowledge, casez over a request vector with ? wildcards, a priority encoder by a
// for-break loop, an array of bus interfaces passed through ports as arrays of modports,
// generate loops over masters and slaves connected with .* and an address decoder table.
interface ic6_bus_if #(parameter int AW = 16, parameter int DW = 32);
  logic          req, gnt, we;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;
  modport mst (output req, we, addr, wdata, input gnt, rdata);
  modport slv (input req, we, addr, wdata, output gnt, rdata);
  modport mon (input req, gnt, we, addr, wdata, rdata);
endinterface

module ic6_irq_ctrl #(parameter int N = 8) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [N-1:0]     src,
  input  logic [N-1:0]     enable,
  input  logic [N-1:0]     edge_mode,
  input  logic             ack,
  input  logic [2:0]       ack_kind,
  output logic             irq,
  output logic [$clog2(N)-1:0] id,
  output logic [N-1:0]     pending
);
  logic [N-1:0] src_q, rise, active;
  logic         nmi_seen;

  assign rise   = src & ~src_q;
  assign active = pending & enable;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      src_q    <= '0;
      pending  <= '0;
      nmi_seen <= 1'b0;
    end else begin
      src_q <= src;
      for (int i = 0; i < N; i++)
        if (edge_mode[i] ? rise[i] : src[i]) pending[i] <= 1'b1;
      if (ack) begin
        unique0 case (ack_kind)
          3'd0: pending[id] <= 1'b0;
          3'd1: pending     <= '0;
          3'd2: nmi_seen    <= 1'b0;
        endcase
      end
      priority if (src[N-1] && !nmi_seen) nmi_seen <= 1'b1;
      else if (ack && ack_kind == 3'd2)   nmi_seen <= 1'b0;
    end

  // Lowest active number wins.
  always_comb begin
    id = '0;
    for (int i = 0; i < N; i++)
      if (active[i]) begin
        id = i[$clog2(N)-1:0];
        break;
      end
  end
  assign irq = |active || nmi_seen;
endmodule

// A fixed four-input priority arbiter written the way hand-made RTL does it.
module ic6_arb4 (
  input  logic [3:0] req,
  output logic [3:0] gnt
);
  always_comb begin
    casez (req)
      4'b???1: gnt = 4'b0001;
      4'b??10: gnt = 4'b0010;
      4'b?100: gnt = 4'b0100;
      4'b1000: gnt = 4'b1000;
      default: gnt = 4'b0000;
    endcase
  end
endmodule

module ic6_matrix #(
  parameter int NM = 2,
  parameter int NS = 3,
  parameter logic [15:0] BASE [NS] = '{16'h0000, 16'h4000, 16'h8000},
  parameter logic [15:0] MASK [NS] = '{16'hC000, 16'hC000, 16'h8000}
) (
  input logic    clk,
  input logic    rst_n,
  ic6_bus_if.slv m [NM],
  ic6_bus_if.mst s [NS]
);
  logic [NM-1:0][NS-1:0] hit;
  logic [NS-1:0][3:0]    grant;
  logic [NM-1:0]         m_req, m_we;
  logic [NM-1:0][15:0]   m_addr;
  logic [NM-1:0][31:0]   m_wdata;
  logic [NS-1:0][31:0]   s_rdata;
  logic [NS-1:0]         s_gnt;

  for (genvar i = 0; i < NM; i++) begin : g_m
    assign m_req[i]   = m[i].req;
    assign m_we[i]    = m[i].we;
    assign m_addr[i]  = m[i].addr;
    assign m_wdata[i] = m[i].wdata;
    for (genvar j = 0; j < NS; j++) begin : g_dec
      assign hit[i][j] = m_req[i] && ((m_addr[i] & MASK[j]) == BASE[j]);
    end
  end

  for (genvar j = 0; j < NS; j++) begin : g_s
    logic [3:0] req4;
    always_comb begin
      req4 = '0;
      for (int i = 0; i < NM; i++) req4[i] = hit[i][j];
    end
    ic6_arb4 u_arb (.req(req4), .gnt(grant[j]));

    logic [$clog2(NM > 1 ? NM : 2)-1:0] sel;
    always_comb begin
      sel = '0;
      for (int i = 0; i < NM; i++) if (grant[j][i]) sel = i;
    end
    assign s[j].req   = |grant[j];
    assign s[j].we    = m_we[sel];
    assign s[j].addr  = m_addr[sel];
    assign s[j].wdata = m_wdata[sel];
    assign s_rdata[j] = s[j].rdata;
    assign s_gnt[j]   = s[j].gnt;
  end

  for (genvar i = 0; i < NM; i++) begin : g_ret
    always_comb begin
      m[i].gnt   = 1'b0;
      m[i].rdata = '0;
      for (int j = 0; j < NS; j++)
        if (grant[j][i]) begin
          m[i].gnt   = s_gnt[j];
          m[i].rdata = s_rdata[j];
        end
    end
  end
endmodule

module ic6_ram_slave #(parameter int WORDS = 64) (
  input logic    clk,
  ic6_bus_if.slv bus
);
  logic [31:0] mem [WORDS];
  always_ff @(posedge clk) begin
    bus.gnt <= bus.req && !bus.gnt;
    if (bus.req && bus.we) mem[bus.addr[$clog2(WORDS)+1:2]] <= bus.wdata;
    bus.rdata <= mem[bus.addr[$clog2(WORDS)+1:2]];
  end
endmodule

module ic6_soc (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] irq_src,
  output logic       irq,
  output logic [2:0] irq_id
);
  ic6_bus_if masters [2] ();
  ic6_bus_if slaves  [3] ();
  logic [7:0] pending;

  ic6_matrix #(.NM(2), .NS(3)) u_mx (.clk, .rst_n, .m(masters), .s(slaves));

  for (genvar k = 0; k < 3; k++) begin : g_ram
    ic6_ram_slave #(.WORDS(16 << k)) u_ram (.clk, .bus(slaves[k]));
  end

  for (genvar k = 0; k < 2; k++) begin : g_idle
    assign masters[k].req   = 1'b0;
    assign masters[k].we    = 1'b0;
    assign masters[k].addr  = 16'(k) << 14;
    assign masters[k].wdata = '0;
  end

  ic6_irq_ctrl #(.N(8)) u_ic (
    .clk, .rst_n, .src(irq_src), .enable(8'hFF), .edge_mode(8'h0F), .ack(1'b0), .ack_kind(3'd0),
    .irq, .id(irq_id), .pending
  );
endmodule
