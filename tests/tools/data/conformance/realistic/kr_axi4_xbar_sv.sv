// AXI4 address-channel crossbar: masters and slaves as arrays of packed structs, one generate
// block per slave doing a round-robin grant, and always_comb searches that keep the first
// match with a found flag instead of leaving the loop.
package kr_axi_xbar_pkg;
  typedef struct packed {
    logic [3:0]  id;
    logic [31:0] addr;
    logic [7:0]  len;
    logic [2:0]  size;
    logic [1:0]  burst;
  } ax_t;

  typedef struct packed {
    logic [31:0] base;
    logic [31:0] mask;
  } region_t;
endpackage

module kr_axi4_ax_xbar
  import kr_axi_xbar_pkg::*;
#(
  parameter int NM = 3,
  parameter int NS = 4,
  parameter region_t MAP [NS] = '{
    '{base: 32'h0000_0000, mask: 32'hF000_0000},
    '{base: 32'h1000_0000, mask: 32'hF000_0000},
    '{base: 32'h2000_0000, mask: 32'hFF00_0000},
    '{base: 32'h4000_0000, mask: 32'hC000_0000}
  }
) (
  input  logic             clk,
  input  logic             rst_n,
  input  ax_t              m_ax    [NM],
  input  logic [NM-1:0]    m_valid,
  output logic [NM-1:0]    m_ready,
  output logic [NM-1:0]    m_decerr,
  output ax_t              s_ax    [NS],
  output logic [NS-1:0]    s_valid,
  input  logic [NS-1:0]    s_ready
);
  localparam int MW = (NM > 1) ? $clog2(NM) : 1;

  logic [NS-1:0] m_req [NM];   // which slave each master addresses
  logic [NM-1:0] hit;          // the master's address matched some region
  logic [NM-1:0] s_req [NS];   // requests each slave sees
  logic [NM-1:0] s_gnt [NS];

  // Address decode: the first region that matches wins.
  always_comb begin
    for (int m = 0; m < NM; m++) begin
      logic found;
      found    = 1'b0;
      m_req[m] = '0;
      for (int s = 0; s < NS; s++) begin
        if (!found && ((m_ax[m].addr & MAP[s].mask) == MAP[s].base)) begin
          m_req[m][s] = m_valid[m];
          found       = 1'b1;
        end
      end
      hit[m] = found;
    end
  end

  always_comb
    foreach (s_req[s])
      foreach (m_req[m])
        s_req[s][m] = m_req[m][s];

  for (genvar s = 0; s < NS; s++) begin : g_slave
    logic [MW-1:0] last_q;
    logic [MW-1:0] pick;
    logic          any;
    logic          locked_q;
    logic [MW-1:0] owner_q;

    // Round robin: search from the master after the last grant, keep the first requester.
    always_comb begin
      any  = 1'b0;
      pick = last_q;
      for (int k = 1; k <= NM; k++) begin
        automatic int unsigned cand = (int'(last_q) + k) % NM;
        if (!any && s_req[s][cand]) begin
          any  = 1'b1;
          pick = MW'(cand);
        end
      end
    end

    always_ff @(posedge clk or negedge rst_n) begin
      if (!rst_n) begin
        last_q   <= '0;
        locked_q <= 1'b0;
        owner_q  <= '0;
      end else if (!locked_q && any) begin
        locked_q <= !s_ready[s];
        owner_q  <= pick;
        last_q   <= pick;
      end else if (locked_q && s_ready[s]) begin
        locked_q <= 1'b0;
      end
    end

    wire [MW-1:0] sel = locked_q ? owner_q : pick;

    always_comb begin
      s_gnt[s]   = '0;
      s_valid[s] = locked_q || any;
      if (s_valid[s]) s_gnt[s][sel] = 1'b1;
      s_ax[s] = m_ax[sel];
    end
  end : g_slave

  // A master is ready when the slave it addresses grants it and takes the beat; an address
  // no region holds is taken at once and answered with a decode error.
  always_comb begin
    for (int m = 0; m < NM; m++) begin
      m_ready[m]  = 1'b0;
      m_decerr[m] = m_valid[m] && !hit[m];
      for (int s = 0; s < NS; s++)
        if (s_gnt[s][m] && s_ready[s]) m_ready[m] = 1'b1;
      if (m_decerr[m]) m_ready[m] = 1'b1;
    end
  end
endmodule
