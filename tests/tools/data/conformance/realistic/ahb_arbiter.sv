// An AHB-style multi-manager bus: a round-robin arbiter with a parameterised manager count,
// a generic interface port, interface arrays passed down by slices and tasks exported
// through a modport.
interface rl_ahb_if #(parameter int AW = 32, parameter int DW = 32);
  localparam logic [1:0] IDLE = 2'b00, BUSY = 2'b01, NONSEQ = 2'b10, SEQ = 2'b11;
  logic          hclk, hresetn;
  logic [AW-1:0] haddr;
  logic [1:0]    htrans;
  logic          hwrite;
  logic [2:0]    hsize, hburst;
  logic [DW-1:0] hwdata, hrdata;
  logic          hready, hresp;
  logic          hbusreq, hgrant;

  task automatic idle();
    htrans = IDLE;
    hbusreq = 1'b0;
  endtask

  function automatic logic active();
    return htrans inside {NONSEQ, SEQ};
  endfunction

  modport mgr (input hclk, hresetn, hrdata, hready, hresp, hgrant,
               output haddr, htrans, hwrite, hsize, hburst, hwdata, hbusreq, import idle, active);
  modport sub (input hclk, hresetn, haddr, htrans, hwrite, hsize, hburst, hwdata,
               output hrdata, hready, hresp, import active);
endinterface

module rl_rr_arbiter #(parameter int N = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  input  logic         advance,
  output logic [N-1:0] grant,
  output logic [$clog2(N > 1 ? N : 2)-1:0] owner
);
  localparam int IW = $clog2(N > 1 ? N : 2);
  logic [N-1:0] mask_q;
  logic [N-1:0] masked, pick_masked, pick_any;

  // The lowest set bit of a vector, as a one-hot vector.
  function automatic logic [N-1:0] lowest(input logic [N-1:0] v);
    return v & (~v + 1'b1);
  endfunction

  function automatic logic [IW-1:0] index_of(input logic [N-1:0] onehot);
    index_of = '0;
    for (int i = 0; i < N; i++) if (onehot[i]) index_of = IW'(i);
  endfunction

  assign masked = req & mask_q;
  assign pick_masked = lowest(masked);
  assign pick_any = lowest(req);

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      grant <= '0;
      mask_q <= '1;
      owner <= '0;
    end else if (advance || grant == '0) begin
      grant <= |masked ? pick_masked : pick_any;
      owner <= index_of(|masked ? pick_masked : pick_any);
      // Managers above the new owner come first next time.
      mask_q <= ~(((|masked ? pick_masked : pick_any) << 1) - 1'b1);
    end

  a_onehot: assert property (@(posedge clk) disable iff (!rst_n) $onehot0(grant));
  a_fair: assert property (@(posedge clk) disable iff (!rst_n) req[0] |-> ##[0:4*N] grant[0]);
endmodule

module rl_ahb_mux #(parameter int N = 2) (interface.sub m [N], rl_ahb_if.mgr s, input logic [N-1:0] grant);
  logic [31:0] haddr_v [N], hwdata_v [N];
  logic [1:0]  htrans_v [N];
  logic [N-1:0] hwrite_v;

  for (genvar i = 0; i < N; i++) begin : g_m
    assign haddr_v[i] = m[i].haddr;
    assign hwdata_v[i] = m[i].hwdata;
    assign htrans_v[i] = m[i].htrans;
    assign hwrite_v[i] = m[i].hwrite;
    assign m[i].hrdata = s.hrdata;
    assign m[i].hready = s.hready && grant[i];
    assign m[i].hresp = s.hresp;
  end

  always_comb begin
    s.haddr = '0;
    s.htrans = 2'b00;
    s.hwrite = 1'b0;
    s.hsize = 3'b010;
    s.hburst = 3'b000;
    s.hwdata = '0;
    s.hbusreq = |grant;
    for (int i = 0; i < N; i++)
      if (grant[i]) begin
        s.haddr = haddr_v[i];
        s.htrans = htrans_v[i];
        s.hwrite = hwrite_v[i];
        s.hwdata = hwdata_v[i];
      end
  end
endmodule

module rl_ahb_system #(parameter int NM = 3);
  logic clk = 1'b0, rst_n;
  always #5 clk = !clk;

  rl_ahb_if #(.AW(32)) mgr_bus [NM-1:0] ();
  rl_ahb_if #(.AW(32)) shared ();
  logic [NM-1:0] req, grant;
  logic [$clog2(NM)-1:0] owner;

  for (genvar i = 0; i < NM; i++) begin : g_req
    assign req[i] = mgr_bus[i].hbusreq;
    assign mgr_bus[i].hgrant = grant[i];
    assign mgr_bus[i].hclk = clk;
    assign mgr_bus[i].hresetn = rst_n;
  end

  rl_rr_arbiter #(.N(NM)) u_arb (.clk, .rst_n, .req, .advance(shared.hready && !shared.active()),
                                 .grant, .owner);
  rl_ahb_mux #(.N(NM)) u_mux (.m(mgr_bus), .s(shared), .grant);

  initial begin
    rst_n = 1'b0;
    mgr_bus[0].idle();
    repeat (2) @(posedge clk);
    rst_n = 1'b1;
  end
endmodule
