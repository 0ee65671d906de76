// Stream infrastructure in the style of open-source bus libraries: a skid buffer, a FIFO whose
// storage is chosen by generate if over its parameters, up and down width converters with
// keep and last, a round-robin arbiter searching with for loops and break, and a switch built
// from them with interface-free flattened ports.
module ax_skid #(parameter int W = 32) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [W-1:0] s_data,
  input  logic         s_valid,
  output logic         s_ready,
  output logic [W-1:0] m_data,
  output logic         m_valid,
  input  logic         m_ready
);
  logic [W-1:0] buf_data;
  logic         buf_full;

  assign s_ready = !buf_full;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      m_valid <= 1'b0;
      buf_full <= 1'b0;
    end else begin
      if (m_ready || !m_valid) begin
        m_valid <= s_valid || buf_full;
        m_data <= buf_full ? buf_data : s_data;
        buf_full <= 1'b0;
      end else if (s_valid && s_ready) begin
        buf_full <= 1'b1;
        buf_data <= s_data;
      end
    end
  end
endmodule

module ax_fifo #(
  parameter int  W = 8,
  parameter int  DEPTH = 16,
  parameter bit  FWFT = 1'b1,
  parameter string STYLE = "auto"
) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [W-1:0] wdata,
  input  logic         wvalid,
  output logic         wready,
  output logic [W-1:0] rdata,
  output logic         rvalid,
  input  logic         rready,
  output logic [$clog2(DEPTH+1)-1:0] level
);
  localparam int AW = DEPTH > 1 ? $clog2(DEPTH) : 1;

  generate
    if (DEPTH == 0) begin : g_wire
      assign rdata = wdata;
      assign rvalid = wvalid;
      assign wready = rready;
      assign level = '0;
    end else if (DEPTH == 1) begin : g_reg
      logic full;
      assign wready = !full || rready;
      assign rvalid = full;
      assign level = full;
      always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) full <= 1'b0;
        else if (wvalid && wready) begin
          full <= 1'b1;
          rdata <= wdata;
        end else if (rready) full <= 1'b0;
    end else begin : g_ram
      (* ram_style = STYLE == "auto" ? "block" : STYLE *) logic [W-1:0] mem [DEPTH];
      logic [AW:0] wptr, rptr;
      wire  [AW:0] count = wptr - rptr;
      assign level = count;
      assign wready = count != DEPTH;
      always_ff @(posedge clk)
        if (wvalid && wready) mem[wptr[AW-1:0]] <= wdata;
      always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
          wptr <= '0;
          rptr <= '0;
        end else begin
          if (wvalid && wready) wptr <= wptr + 1'b1;
          if (rvalid && rready) rptr <= rptr + 1'b1;
        end
      if (FWFT) begin : g_fwft
        assign rdata = mem[rptr[AW-1:0]];
        assign rvalid = count != 0;
      end else begin : g_reg_out
        logic have;
        always_ff @(posedge clk or negedge rst_n)
          if (!rst_n) have <= 1'b0;
          else have <= count != 0 && !(rvalid && rready && count == 1);
        always_ff @(posedge clk) rdata <= mem[rptr[AW-1:0] + (rvalid && rready)];
        assign rvalid = have;
      end
    end
  endgenerate
endmodule

// Splits a wide beat into RATIO narrow beats, skipping lanes whose keep bits are clear.
module ax_downsize #(parameter int NW = 8, parameter int RATIO = 4) (
  input  logic                  clk,
  input  logic                  rst_n,
  input  logic [NW*RATIO-1:0]   s_data,
  input  logic [RATIO-1:0]      s_keep,
  input  logic                  s_last,
  input  logic                  s_valid,
  output logic                  s_ready,
  output logic [NW-1:0]         m_data,
  output logic                  m_last,
  output logic                  m_valid,
  input  logic                  m_ready
);
  logic [NW-1:0] lanes [RATIO];
  logic [RATIO-1:0] pending;
  logic last_q;
  int unsigned cur;

  always_comb begin
    cur = 0;
    for (int i = 0; i < RATIO; i++)
      if (pending[i]) begin
        cur = i;
        break;
      end
  end

  assign m_data = lanes[cur];
  assign m_valid = |pending;
  assign m_last = last_q && $onehot(pending);
  assign s_ready = pending == '0 || (m_ready && $onehot(pending));

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      pending <= '0;
      last_q <= 1'b0;
    end else if (s_valid && s_ready) begin
      for (int i = 0; i < RATIO; i++) lanes[i] <= s_data[i*NW +: NW];
      pending <= s_keep;
      last_q <= s_last;
    end else if (m_valid && m_ready) begin
      pending[cur] <= 1'b0;
    end
endmodule

// Packs RATIO narrow beats into one wide beat; an early last closes a partial beat.
module ax_upsize #(parameter int NW = 8, parameter int RATIO = 4) (
  input  logic                clk,
  input  logic                rst_n,
  input  logic [NW-1:0]       s_data,
  input  logic                s_last,
  input  logic                s_valid,
  output logic                s_ready,
  output logic [NW*RATIO-1:0] m_data,
  output logic [RATIO-1:0]    m_keep,
  output logic                m_last,
  output logic                m_valid,
  input  logic                m_ready
);
  localparam int CW = RATIO > 1 ? $clog2(RATIO) : 1;
  logic [CW-1:0] idx;

  assign s_ready = !m_valid || m_ready;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      idx <= '0;
      m_valid <= 1'b0;
      m_keep <= '0;
      m_last <= 1'b0;
    end else begin
      if (m_valid && m_ready) begin
        m_valid <= 1'b0;
        m_keep <= '0;
      end
      if (s_valid && s_ready) begin
        m_data[idx*NW +: NW] <= s_data;
        m_keep[idx] <= 1'b1;
        if (s_last || idx == CW'(RATIO - 1)) begin
          idx <= '0;
          m_valid <= 1'b1;
          m_last <= s_last;
        end else idx <= idx + 1'b1;
      end
    end
endmodule

module ax_rr_arb #(parameter int N = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  input  logic         hold,
  output logic [N-1:0] grant,
  output logic [$clog2(N)-1:0] grant_idx
);
  logic [$clog2(N)-1:0] last;

  always_comb begin
    grant = '0;
    grant_idx = last;
    // Search the requesters after the last winner first, wrapping around.
    for (int off = 1; off <= N; off++) begin
      automatic int i = (int'(last) + off) % N;
      if (req[i]) begin
        grant[i] = 1'b1;
        grant_idx = i[$clog2(N)-1:0];
        break;
      end
    end
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) last <= $clog2(N)'(N - 1);
    else if (|grant && !hold) last <= grant_idx;
endmodule

module ax_switch #(parameter int N = 3, parameter int W = 16) (
  input  logic           clk,
  input  logic           rst_n,
  input  logic [N*W-1:0] s_data,
  input  logic [N-1:0]   s_valid,
  input  logic [N-1:0]   s_last,
  output logic [N-1:0]   s_ready,
  output logic [W-1:0]   m_data,
  output logic           m_valid,
  input  logic           m_ready
);
  logic [N-1:0] grant;
  logic [$clog2(N)-1:0] sel;
  logic in_packet;
  logic [W-1:0] mux_data;
  logic mux_valid, mux_ready;

  ax_rr_arb #(.N(N)) u_arb (.clk, .rst_n, .req(s_valid), .hold(in_packet), .grant, .grant_idx(sel));

  assign mux_data = s_data[sel*W +: W];
  assign mux_valid = |(s_valid & grant);
  for (genvar i = 0; i < N; i++) begin : g_ready
    assign s_ready[i] = grant[i] && mux_ready;
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) in_packet <= 1'b0;
    else if (mux_valid && mux_ready) in_packet <= !s_last[sel];

  logic [W-1:0] f_data;
  logic f_valid, f_ready;
  ax_skid #(.W(W)) u_skid (.clk, .rst_n, .s_data(mux_data), .s_valid(mux_valid), .s_ready(mux_ready),
                           .m_data(f_data), .m_valid(f_valid), .m_ready(f_ready));
  ax_fifo #(.W(W), .DEPTH(8), .FWFT(1'b0), .STYLE("distributed")) u_fifo (
    .clk, .rst_n, .wdata(f_data), .wvalid(f_valid), .wready(f_ready),
    .rdata(m_data), .rvalid(m_valid), .rready(m_ready), .level());
endmodule

module ax_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [31:0] wide,
  input  logic [3:0]  keep,
  input  logic        valid,
  input  logic        last,
  output logic        ready,
  output logic [31:0] out,
  output logic        out_valid
);
  logic [7:0] n_data;
  logic n_last, n_valid, n_ready;
  logic [3:0] out_keep;
  logic out_last;
  logic [7:0] d0, d1;
  logic v0, v1, r0, r1;
  logic [0:0] lvl1;

  ax_downsize u_down (.clk, .rst_n, .s_data(wide), .s_keep(keep), .s_last(last), .s_valid(valid), .s_ready(ready),
                      .m_data(n_data), .m_last(n_last), .m_valid(n_valid), .m_ready(n_ready));
  ax_fifo #(.DEPTH(0)) u_pass (.clk, .rst_n, .wdata(n_data), .wvalid(n_valid), .wready(n_ready),
                               .rdata(d0), .rvalid(v0), .rready(r0), .level());
  ax_fifo #(.DEPTH(1)) u_one (.clk, .rst_n, .wdata(d0), .wvalid(v0), .wready(r0),
                              .rdata(d1), .rvalid(v1), .rready(r1), .level(lvl1));
  ax_upsize u_up (.clk, .rst_n, .s_data(d1), .s_last(n_last), .s_valid(v1), .s_ready(r1),
                  .m_data(out), .m_keep(out_keep), .m_last(out_last), .m_valid(out_valid), .m_ready(1'b1));
  ax_switch u_sw (.clk, .rst_n, .s_data({3{wide[15:0]}}), .s_valid({3{valid}}), .s_last({3{last}}), .s_ready(),
                  .m_data(), .m_valid(), .m_ready(1'b1));
endmodule
