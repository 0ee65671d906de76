// A compute cluster configured by one structure parameter: the package holds the
// configuration type, a default and functions that derive widths from it.
package kcl_cfg_pkg;
  typedef enum logic [1:0] {ArbRoundRobin, ArbFixed, ArbAge} arb_e;

  typedef struct packed {
    logic        EnableFpu;
    logic        EnableDiv;
    int unsigned NrCores;
    int unsigned NrPorts;
    int unsigned DataWidth;
    int unsigned AddrWidth;
    int unsigned TcdmBanks;
    arb_e        Arbiter;
    logic [31:0] BootAddr;
  } cfg_t;

  localparam cfg_t DefaultCfg = '{
    EnableFpu: 1'b1,
    EnableDiv: 1'b0,
    NrCores:   4,
    NrPorts:   3,
    DataWidth: 32,
    AddrWidth: 32,
    TcdmBanks: 8,
    Arbiter:   ArbRoundRobin,
    BootAddr:  32'h0000_1000
  };

  // A minimal configuration: everything zero but what must be there.
  localparam cfg_t TinyCfg = '{NrCores: 1, NrPorts: 1, DataWidth: 16, AddrWidth: 16, TcdmBanks: 2,
                               Arbiter: ArbFixed, default: '0};

  function automatic int unsigned bank_sel_bits(cfg_t c);
    return (c.TcdmBanks > 1) ? $clog2(c.TcdmBanks) : 1;
  endfunction

  function automatic int unsigned strb_width(cfg_t c);
    return c.DataWidth / 8;
  endfunction

  function automatic int unsigned req_id_bits(cfg_t c);
    int unsigned n = c.NrCores * c.NrPorts;
    return n > 1 ? $clog2(n) : 1;
  endfunction

  // The configuration with the divider forced on whenever the FPU is present.
  function automatic cfg_t fixup(cfg_t c);
    cfg_t r = c;
    if (r.EnableFpu) r.EnableDiv = 1'b1;
    if (r.NrPorts == 0) r.NrPorts = 1;
    return r;
  endfunction
endpackage

module kcl_bank #(
  parameter kcl_cfg_pkg::cfg_t Cfg = kcl_cfg_pkg::DefaultCfg,
  localparam int unsigned DW = Cfg.DataWidth,
  localparam int unsigned SW = kcl_cfg_pkg::strb_width(Cfg)
) (
  input  logic          clk_i,
  input  logic          req_i,
  input  logic          we_i,
  input  logic [9:0]    addr_i,
  input  logic [DW-1:0] wdata_i,
  input  logic [SW-1:0] be_i,
  output logic [DW-1:0] rdata_o
);
  logic [DW-1:0] mem [1024];
  always_ff @(posedge clk_i) begin
    if (req_i) begin
      if (we_i) begin
        for (int b = 0; b < SW; b++)
          if (be_i[b]) mem[addr_i][b*8 +: 8] <= wdata_i[b*8 +: 8];
      end
      rdata_o <= mem[addr_i];
    end
  end
endmodule

module kcl_cluster
  import kcl_cfg_pkg::*;
#(
  parameter cfg_t CfgIn = DefaultCfg
) (
  input  logic                                   clk_i,
  input  logic                                   rst_ni,
  input  logic [CfgIn.NrCores*CfgIn.NrPorts-1:0] req_i,
  input  logic [CfgIn.AddrWidth-1:0]             addr_i [CfgIn.NrCores*CfgIn.NrPorts],
  input  logic [CfgIn.DataWidth-1:0]             wdata_i [CfgIn.NrCores*CfgIn.NrPorts],
  output logic [CfgIn.DataWidth-1:0]             rdata_o [CfgIn.NrCores*CfgIn.NrPorts],
  output logic [CfgIn.NrCores*CfgIn.NrPorts-1:0] gnt_o,
  output logic                                   fpu_busy_o
);
  localparam cfg_t Cfg = fixup(CfgIn);
  localparam int unsigned NrReq = Cfg.NrCores * Cfg.NrPorts;
  localparam int unsigned BankBits = bank_sel_bits(Cfg);
  localparam int unsigned IdBits = req_id_bits(Cfg);
  localparam int unsigned SW = strb_width(Cfg);

  typedef logic [IdBits-1:0] req_id_t;
  typedef struct packed {
    req_id_t                id;
    logic [Cfg.DataWidth-1:0] data;
  } resp_t;

  logic [Cfg.TcdmBanks-1:0]  bank_req;
  req_id_t                   bank_owner [Cfg.TcdmBanks];
  logic [Cfg.DataWidth-1:0]  bank_rdata [Cfg.TcdmBanks];
  resp_t                     resp_q [Cfg.TcdmBanks];
  logic [NrReq-1:0]          grant;

  // Arbitration per bank: the lowest requester wins in fixed mode, a rotating pointer
  // otherwise.
  for (genvar b = 0; b < Cfg.TcdmBanks; b++) begin : gen_bank
    logic [NrReq-1:0] hits;
    req_id_t          rr_q;
    always_comb begin
      for (int r = 0; r < NrReq; r++)
        hits[r] = req_i[r] && (addr_i[r][BankBits+1:2] == BankBits'(b));
    end

    always_comb begin
      bank_owner[b] = '0;
      bank_req[b] = 1'b0;
      unique case (Cfg.Arbiter)
        ArbFixed: begin
          for (int r = NrReq - 1; r >= 0; r--)
            if (hits[r]) begin
              bank_owner[b] = req_id_t'(r);
              bank_req[b] = 1'b1;
            end
        end
        default: begin
          for (int k = 0; k < NrReq; k++) begin
            automatic int r = (int'(rr_q) + k) % NrReq;
            if (hits[r] && !bank_req[b]) begin
              bank_owner[b] = req_id_t'(r);
              bank_req[b] = 1'b1;
            end
          end
        end
      endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni)
      if (!rst_ni) rr_q <= '0;
      else if (bank_req[b]) rr_q <= (bank_owner[b] == req_id_t'(NrReq - 1)) ? '0 : bank_owner[b] + 1'b1;

    kcl_bank #(.Cfg(Cfg)) u_bank (
      .clk_i   (clk_i),
      .req_i   (bank_req[b]),
      .we_i    (1'b0),
      .addr_i  (addr_i[bank_owner[b]][BankBits+11:BankBits+2]),
      .wdata_i (wdata_i[bank_owner[b]]),
      .be_i    ({SW{1'b1}}),
      .rdata_o (bank_rdata[b])
    );

    always_ff @(posedge clk_i) resp_q[b] <= '{id: bank_owner[b], data: bank_rdata[b]};
  end

  always_comb begin
    grant = '0;
    for (int b = 0; b < Cfg.TcdmBanks; b++)
      if (bank_req[b]) grant[bank_owner[b]] = 1'b1;
  end
  assign gnt_o = grant;

  always_comb begin
    foreach (rdata_o[r]) rdata_o[r] = '0;
    for (int b = 0; b < Cfg.TcdmBanks; b++) rdata_o[resp_q[b].id] = resp_q[b].data;
  end

  if (Cfg.EnableFpu) begin : gen_fpu
    logic [3:0] busy_q;
    always_ff @(posedge clk_i or negedge rst_ni)
      if (!rst_ni) busy_q <= '0;
      else busy_q <= {busy_q[2:0], |req_i};
    assign fpu_busy_o = |busy_q;
  end else begin : gen_no_fpu
    assign fpu_busy_o = 1'b0;
  end

  if (Cfg.EnableDiv && !Cfg.EnableFpu) begin : gen_int_div_only
    initial $info("integer divider without FPU");
  end

  // Elaboration-time checks on the configuration.
  if (Cfg.DataWidth % 8 != 0) begin : gen_bad_width
    $error("data width %0d is not a whole number of bytes", Cfg.DataWidth);
  end
endmodule

module kcl_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [2:0]  req,
  output logic [2:0]  gnt,
  output logic        busy
);
  import kcl_cfg_pkg::*;
  localparam cfg_t MyCfg = '{NrCores: 1, NrPorts: 3, DataWidth: 32, AddrWidth: 32, TcdmBanks: 4,
                             EnableFpu: 1'b0, Arbiter: ArbAge, BootAddr: 32'h8000_0000, default: '0};
  logic [31:0] addr [3];
  logic [31:0] wdata [3];
  logic [31:0] rdata [3];
  assign addr = '{32'h0, 32'h4, 32'h8};
  assign wdata = '{default: '0};
  kcl_cluster #(.CfgIn(MyCfg)) u_cluster (
    .clk_i(clk), .rst_ni(rst_n), .req_i(req), .addr_i(addr), .wdata_i(wdata), .rdata_o(rdata),
    .gnt_o(gnt), .fpu_busy_o(busy)
  );
  kcl_cluster #(.CfgIn(TinyCfg)) u_tiny (
    .clk_i(clk), .rst_ni(rst_n), .req_i(req[0]), .addr_i('{32'h0}), .wdata_i('{32'h0}), .rdata_o(),
    .gnt_o(), .fpu_busy_o()
  );
endmodule
