// An AXI-lite style interconnect: one bus interface with manager and subordinate modports,
// a decoder over an array of interface instances, and register-bank subordinates.
interface rl_axil_if #(parameter int AW = 32, parameter int DW = 32) (input logic aclk, input logic aresetn);
  localparam int SW = DW / 8;
  logic [AW-1:0] awaddr;
  logic          awvalid, awready;
  logic [DW-1:0] wdata;
  logic [SW-1:0] wstrb;
  logic          wvalid, wready;
  logic [1:0]    bresp;
  logic          bvalid, bready;
  logic [AW-1:0] araddr;
  logic          arvalid, arready;
  logic [DW-1:0] rdata;
  logic [1:0]    rresp;
  logic          rvalid, rready;

  modport manager (
    input aclk, aresetn,
    output awaddr, awvalid, wdata, wstrb, wvalid, bready, araddr, arvalid, rready,
    input awready, wready, bresp, bvalid, arready, rdata, rresp, rvalid
  );
  modport subordinate (
    input aclk, aresetn,
    input awaddr, awvalid, wdata, wstrb, wvalid, bready, araddr, arvalid, rready,
    output awready, wready, bresp, bvalid, arready, rdata, rresp, rvalid
  );
  modport monitor (input awaddr, awvalid, awready, wvalid, wready, bvalid, bready);

  function automatic bit aw_fire();
    return awvalid && awready;
  endfunction

  // A valid stays up until it is taken.
  property p_hold(valid, ready);
    @(posedge aclk) disable iff (!aresetn) valid && !ready |=> valid;
  endproperty
  a_aw_hold: assert property (p_hold(awvalid, awready));
  a_ar_hold: assert property (p_hold(arvalid, arready));
endinterface

module rl_axil_decoder #(
  parameter int N = 4,
  parameter int AW = 32,
  parameter logic [AW-1:0] BASE [N] = '{32'h0000_0000, 32'h0000_1000, 32'h0000_2000, 32'h0000_3000},
  parameter logic [AW-1:0] MASK = 32'hFFFF_F000
) (
  rl_axil_if.subordinate up,
  rl_axil_if.manager     down [N]
);
  typedef logic [$clog2(N+1)-1:0] sel_t;
  localparam sel_t NONE = sel_t'(N);

  sel_t wsel, rsel, wsel_q, rsel_q;
  logic wbusy, rbusy;

  function automatic sel_t lookup(input logic [AW-1:0] addr);
    for (int i = 0; i < N; i++)
      if ((addr & MASK) == BASE[i]) return sel_t'(i);
    return NONE;
  endfunction

  assign wsel = wbusy ? wsel_q : lookup(up.awaddr);
  assign rsel = rbusy ? rsel_q : lookup(up.araddr);

  always_ff @(posedge up.aclk or negedge up.aresetn) begin
    if (!up.aresetn) begin
      {wbusy, rbusy} <= '0;
      wsel_q <= NONE;
      rsel_q <= NONE;
    end else begin
      if (up.awvalid && up.awready) begin wbusy <= 1'b1; wsel_q <= wsel; end
      if (up.bvalid && up.bready) wbusy <= 1'b0;
      if (up.arvalid && up.arready) begin rbusy <= 1'b1; rsel_q <= rsel; end
      if (up.rvalid && up.rready) rbusy <= 1'b0;
    end
  end

  logic [N-1:0] awready_v, wready_v, bvalid_v, arready_v, rvalid_v;
  logic [1:0]   bresp_v [N];
  logic [31:0]  rdata_v [N];
  logic [1:0]   rresp_v [N];

  for (genvar i = 0; i < N; i++) begin : g_port
    assign down[i].awaddr  = up.awaddr;
    assign down[i].awvalid = up.awvalid && wsel == i && !wbusy;
    assign down[i].wdata   = up.wdata;
    assign down[i].wstrb   = up.wstrb;
    assign down[i].wvalid  = up.wvalid && wsel == i;
    assign down[i].bready  = up.bready && wsel == i;
    assign down[i].araddr  = up.araddr;
    assign down[i].arvalid = up.arvalid && rsel == i && !rbusy;
    assign down[i].rready  = up.rready && rsel == i;
    assign awready_v[i] = down[i].awready;
    assign wready_v[i]  = down[i].wready;
    assign bvalid_v[i]  = down[i].bvalid;
    assign bresp_v[i]   = down[i].bresp;
    assign arready_v[i] = down[i].arready;
    assign rvalid_v[i]  = down[i].rvalid;
    assign rdata_v[i]   = down[i].rdata;
    assign rresp_v[i]   = down[i].rresp;
  end

  // An address no port claims gets a decode error from here.
  logic derr_b, derr_r;
  always_ff @(posedge up.aclk or negedge up.aresetn)
    if (!up.aresetn) {derr_b, derr_r} <= '0;
    else begin
      if (up.awvalid && !wbusy && wsel == NONE) derr_b <= 1'b1;
      else if (up.bready) derr_b <= 1'b0;
      if (up.arvalid && !rbusy && rsel == NONE) derr_r <= 1'b1;
      else if (up.rready) derr_r <= 1'b0;
    end

  always_comb begin
    up.awready = wsel == NONE ? !wbusy : awready_v[wsel];
    up.wready  = wsel == NONE ? 1'b1 : wready_v[wsel];
    up.bvalid  = wsel == NONE ? derr_b : bvalid_v[wsel];
    up.bresp   = wsel == NONE ? 2'b11 : bresp_v[wsel];
    up.arready = rsel == NONE ? !rbusy : arready_v[rsel];
    up.rvalid  = rsel == NONE ? derr_r : rvalid_v[rsel];
    up.rdata   = rsel == NONE ? 32'hDEAD_BEEF : rdata_v[rsel];
    up.rresp   = rsel == NONE ? 2'b11 : rresp_v[rsel];
  end
endmodule

module rl_axil_regs #(parameter int NREG = 8, parameter logic [31:0] RESET [NREG] = '{default: '0})
  (rl_axil_if.subordinate s, output logic [31:0] q [NREG]);
  localparam int IW = $clog2(NREG);
  logic [IW-1:0] widx, ridx;
  logic have_aw;

  assign widx = s.awaddr[IW+1:2];
  assign ridx = s.araddr[IW+1:2];

  always_ff @(posedge s.aclk or negedge s.aresetn) begin
    if (!s.aresetn) begin
      q <= RESET;
      have_aw <= 1'b0;
      s.bvalid <= 1'b0;
      s.rvalid <= 1'b0;
      s.rdata <= '0;
    end else begin
      if (s.awvalid && s.awready) have_aw <= 1'b1;
      if (have_aw && s.wvalid) begin
        foreach (s.wstrb[b]) if (s.wstrb[b]) q[widx][b*8 +: 8] <= s.wdata[b*8 +: 8];
        have_aw <= 1'b0;
        s.bvalid <= 1'b1;
      end else if (s.bready) s.bvalid <= 1'b0;
      if (s.arvalid && s.arready) begin
        s.rvalid <= 1'b1;
        s.rdata <= q[ridx];
      end else if (s.rready) s.rvalid <= 1'b0;
    end
  end
  assign s.awready = !have_aw && !s.bvalid;
  assign s.wready = have_aw;
  assign s.bresp = 2'b00;
  assign s.arready = !s.rvalid;
  assign s.rresp = 2'b00;
endmodule

module rl_axil_top (input logic clk, input logic rst_n, rl_axil_if.subordinate host,
                    output logic [31:0] ctrl_regs [4][8]);
  rl_axil_if #(.AW(32), .DW(32)) port [4] (.aclk(clk), .aresetn(rst_n));

  rl_axil_decoder #(.N(4)) u_dec (.up(host), .down(port));

  generate
    for (genvar k = 0; k < 4; k++) begin : g_bank
      rl_axil_regs #(.NREG(8), .RESET('{default: 32'(k)})) u_regs (.s(port[k]), .q(ctrl_regs[k]));
    end
  endgenerate
endmodule
