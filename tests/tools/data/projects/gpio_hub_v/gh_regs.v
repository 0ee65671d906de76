`include "gh_defs.vh"
// The register file of the hub on a simple bus.
module gh_regs (clk, rst_n, addr, wdata, we, re, rdata, pins_in, pins_out, pins_oe, irq, deb_en);
  parameter W = 8;
  input clk, rst_n;
  input [`GH_ADDR_W-1:0] addr;
  input [`GH_DATA_W-1:0] wdata;
  input we, re;
  output reg [`GH_DATA_W-1:0] rdata;
  input [W-1:0] pins_in;
  output reg [W-1:0] pins_out, pins_oe;
  output irq;
  output reg deb_en;
  reg [W-1:0] irq_en, irq_st, last_in;
`include "gh_funcs.vh"
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      pins_out <= {W{1'b0}};
      pins_oe <= {W{1'b0}};
      irq_en <= {W{1'b0}};
      irq_st <= {W{1'b0}};
      last_in <= {W{1'b0}};
      deb_en <= 1'b0;
    end else begin
      last_in <= pins_in;
      irq_st <= irq_st | ((pins_in ^ last_in) & irq_en);
      if (we) begin
        if (`GH_HIT(addr, `GH_REG_OUT)) pins_out <= wdata[W-1:0];
        if (`GH_HIT(addr, `GH_REG_OE)) pins_oe <= wdata[W-1:0];
        if (`GH_HIT(addr, `GH_REG_IRQ_EN)) irq_en <= wdata[W-1:0];
        if (`GH_HIT(addr, `GH_REG_IRQ_ST)) irq_st <= irq_st & ~wdata[W-1:0];
        if (`GH_HIT(addr, `GH_REG_DEB)) deb_en <= wdata[0];
      end
    end
  always @(*) begin
    rdata = {`GH_DATA_W{1'b0}};
    if (re)
      case (addr)
        `GH_REG_OUT:    rdata = pins_out & gh_mask(W);
        `GH_REG_OE:     rdata = pins_oe;
        `GH_REG_IN:     rdata = pins_in;
        `GH_REG_IRQ_EN: rdata = irq_en;
        `GH_REG_IRQ_ST: rdata = irq_st;
        `GH_REG_DEB:    rdata = {31'd0, deb_en};
        default:        rdata = 32'hbad0_0000 | addr;
      endcase
  end
  assign irq = |irq_st;
endmodule
