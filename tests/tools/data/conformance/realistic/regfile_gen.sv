// A register file generated from parameter tables: field descriptors in a shared package
// read through an include, a register package that re-exports it with export *::* (what it references), modules
// importing packages in their headers, register offsets and widths in parameter arrays,
// localparam structs, write-one-to-clear and read-to-clear fields and an APB slave port.
`include "rg6_fields_pkg.svh"

package rg6_regs_pkg;
  import rg6_fields_pkg::*;
  export *::*;

  localparam int NREGS = 4;

  typedef struct packed {
    logic [11:0] offset;
    logic [31:0] reset;
    logic [31:0] wmask;
  } reg_desc_t;

  localparam int unsigned OFFSETS [NREGS] = '{12'h000, 12'h004, 12'h008, 12'h010};
  localparam int unsigned WIDTHS  [NREGS] = '{32, 16, 8, 1};
  localparam access_e     KINDS   [NREGS] = '{ACC_RW, ACC_RO, ACC_W1C, ACC_RC};

  localparam reg_desc_t CTRL   = '{offset: 12'h000, reset: 32'h0000_0001, wmask: 32'hFFFF_FFFF};
  localparam reg_desc_t STATUS = '{offset: 12'h004, reset: 32'h0, wmask: 32'h0};

  localparam field_t IRQ_FIELD = '{lsb: 5'd0, width: 6'd8, access: ACC_W1C, reset: 32'd0};

  // Referencing the kinds imports them, so that the export passes them on.
  function automatic bit sw_writable(access_e kind);
    return kind inside {ACC_RW, ACC_WO, ACC_W1C, ACC_W1S};
  endfunction

  function automatic int find_reg(logic [11:0] addr);
    for (int i = 0; i < NREGS; i++)
      if (OFFSETS[i] == addr) return i;
    return -1;
  endfunction
endpackage

interface rg6_apb_if #(parameter int AW = 12) (input logic pclk, input logic presetn);
  logic          psel, penable, pwrite, pready, pslverr;
  logic [AW-1:0] paddr;
  logic [31:0]   pwdata, prdata;
  modport slave  (input psel, penable, pwrite, paddr, pwdata, pclk, presetn,
                  output prdata, pready, pslverr);
  modport master (output psel, penable, pwrite, paddr, pwdata,
                  input prdata, pready, pslverr, pclk, presetn);
endinterface

module rg6_regfile
  import rg6_regs_pkg::*;
#(
  parameter int unsigned RESETS [NREGS] = '{32'h1, 32'h0, 32'h0, 32'h0}
) (
  rg6_apb_if.slave          apb,
  input  logic [NREGS-1:0][31:0] hw_value,
  input  logic [NREGS-1:0]  hw_set,
  output logic [NREGS-1:0][31:0] sw_value
);
  logic [NREGS-1:0] sel;
  logic             wr, rd;

  assign wr = apb.psel && apb.penable && apb.pwrite;
  assign rd = apb.psel && apb.penable && !apb.pwrite;
  assign apb.pready  = 1'b1;
  assign apb.pslverr = apb.psel && find_reg(apb.paddr) < 0;

  for (genvar r = 0; r < NREGS; r++) begin : g_reg
    localparam int        W    = WIDTHS[r];
    localparam access_e   KIND = KINDS[r];
    localparam logic [31:0] MASK = (W == 32) ? 32'hFFFF_FFFF : (32'd1 << W) - 32'd1;
    logic [W-1:0] value;

    assign sel[r] = apb.paddr == OFFSETS[r][11:0];

    always_ff @(posedge apb.pclk or negedge apb.presetn)
      if (!apb.presetn) value <= RESETS[r][W-1:0];
      else begin
        case (KIND)
          ACC_RW:  if (wr && sel[r]) value <= apb.pwdata[W-1:0];
          ACC_W1C: if (wr && sel[r]) value <= value & ~apb.pwdata[W-1:0];
                   else if (hw_set[r]) value <= value | hw_value[r][W-1:0];
          ACC_W1S: if (wr && sel[r]) value <= value | apb.pwdata[W-1:0];
          ACC_RC:  if (rd && sel[r]) value <= '0;
                   else if (hw_set[r]) value <= hw_value[r][W-1:0];
          default: value <= hw_value[r][W-1:0];
        endcase
      end

    assign sw_value[r] = 32'(value) & MASK;
  end

  always_comb begin
    apb.prdata = '0;
    for (int r = 0; r < NREGS; r++)
      if (sel[r] && KINDS[r] != ACC_WO) apb.prdata = sw_value[r];
  end
endmodule

module rg6_irq_field
  import rg6_fields_pkg::field_t, rg6_fields_pkg::field_mask;
#(parameter field_t F = rg6_regs_pkg::IRQ_FIELD) (
  input  logic [31:0] reg_value,
  output logic [31:0] masked,
  output logic        any
);
  localparam logic [31:0] M = field_mask(F);
  assign masked = reg_value & M;
  assign any    = |masked;
endmodule

module rg6_top (input logic clk, input logic rst_n, input logic [3:0][31:0] hw, input logic [3:0] set,
                output logic irq);
  import rg6_regs_pkg::*;
  rg6_apb_if #(.AW(12)) apb (.pclk(clk), .presetn(rst_n));
  logic [NREGS-1:0][31:0] sw;
  logic [31:0] masked;
  // field_t reaches here through the re-export of the register package.
  field_t probe;
  assign probe = IRQ_FIELD;

  assign apb.psel = 1'b0;
  assign apb.penable = 1'b0;
  assign apb.pwrite = 1'b0;
  assign apb.paddr = '0;
  assign apb.pwdata = '0;

  rg6_regfile #(.RESETS('{32'h3, 32'h0, 32'h0, 32'h0})) u_rf (.apb(apb.slave), .hw_value(hw), .hw_set(set),
                                                             .sw_value(sw));
  rg6_irq_field u_irq (.reg_value(sw[2]), .masked, .any(irq));
endmodule
