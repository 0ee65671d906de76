`include "hm_common.svh"
// Registers declared, reset, written and read back from one list.
module hm_regblock (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        we,
  input  logic [3:0]  addr,
  input  logic [15:0] wdata,
  output logic [15:0] rdata
);
`define HM_REG(name, offset, reset) logic [15:0] `HM_CAT(r_, name);
`include "hm_regs.svh"
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
`define HM_REG(name, offset, reset) `HM_CAT(r_, name) <= reset;
`include "hm_regs.svh"
    end else if (we) begin
      unique case (addr)
`define HM_REG(name, offset, reset) offset: `HM_CAT(r_, name) <= wdata;
`include "hm_regs.svh"
        default: ;
      endcase
    end
  always_comb begin
    rdata = '0;
    case (addr)
`define HM_REG(name, offset, reset) offset: rdata = `HM_CAT(r_, name);
`include "hm_regs.svh"
      default: rdata = 16'hdead;
    endcase
  end
endmodule
