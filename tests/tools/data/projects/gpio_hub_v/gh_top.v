`include "gh_defs.vh"
// The hub: pads, synchronisers, optional debouncing and the registers.
module gh_top (clk, rst_n, addr, wdata, we, re, rdata, irq, pads);
  parameter W = 8;
  input clk, rst_n;
  input [`GH_ADDR_W-1:0] addr;
  input [`GH_DATA_W-1:0] wdata;
  input we, re;
  output [`GH_DATA_W-1:0] rdata;
  output irq;
  inout [W-1:0] pads;
  wire [W-1:0] raw, synced, clean, outs, oes;
  wire deb_en;
  reg [7:0] prescale;
  genvar p;
  generate
    for (p = 0; p < W; p = p + 1) begin : pad
      assign pads[p] = oes[p] ? outs[p] : 1'bz;
      assign raw[p] = pads[p];
    end
  endgenerate
  always @(posedge clk or negedge rst_n)
    if (!rst_n) prescale <= 8'd0;
    else prescale <= prescale + 8'd1;
  gh_sync #(.W(W)) u_sync (.clk(clk), .rst_n(rst_n), .d(raw), .q(synced));
  gh_debounce #(.W(W), .CW(3)) u_deb (.clk(clk), .rst_n(rst_n), .tick(&prescale), .d(synced), .q(clean));
  gh_regs #(.W(W)) u_regs (.clk(clk), .rst_n(rst_n), .addr(addr), .wdata(wdata), .we(we), .re(re),
    .rdata(rdata), .pins_in(deb_en ? clean : synced), .pins_out(outs), .pins_oe(oes), .irq(irq),
    .deb_en(deb_en));
endmodule
