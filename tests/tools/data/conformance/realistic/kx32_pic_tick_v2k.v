// The programmable interrupt controller and tick timer of the kx32 family: special-purpose
// register numbers built from group and offset defines serve as case items and comparison
// operands, register fields are selected through defines of bit ranges, the interrupt
// trigger mode is a string parameter compared in a generate case, and the timer's
// continuous/restart/one-shot modes come from a define-built field.
`include "kx_arch_defs.vh"

module kx32_pic
  #(
    parameter OPTION_PIC_TRIGGER = "LEVEL",
    parameter OPTION_PIC_NMI_WIDTH = 0,
    parameter IRQ_LINES = 32
    )
   (
    input                        clk,
    input                        rst,
    input                        spr_access_i,
    input                        spr_we_i,
    input [`KX_SPR_ADDR_WIDTH-1:0] spr_addr_i,
    input [`KX_DATA_WIDTH-1:0]   spr_dat_i,
    output reg [`KX_DATA_WIDTH-1:0] spr_dat_o,
    output                       spr_ack_o,
    input [IRQ_LINES-1:0]        irq_i,
    output                       irq_o
    );

   reg [IRQ_LINES-1:0] picmr;
   reg [IRQ_LINES-1:0] picsr;
   wire [IRQ_LINES-1:0] nmi_mask = {{(IRQ_LINES-OPTION_PIC_NMI_WIDTH){1'b0}}, {OPTION_PIC_NMI_WIDTH{1'b1}}};
   wire [IRQ_LINES-1:0] irq_unmasked = irq_i & (picmr | nmi_mask);

   wire picmr_access = spr_access_i && spr_addr_i == `KX_SPR_PICMR;
   wire picsr_access = spr_access_i && spr_addr_i == `KX_SPR_PICSR;
   wire group_access = spr_access_i && spr_addr_i[`KX_SPR_GROUP_SELECT] == `KX_SPRGRP_PIC;

   assign spr_ack_o = group_access;
   assign irq_o = |picsr;

   always @(posedge clk)
     if (rst) picmr <= {{(IRQ_LINES-2){1'b0}}, 2'b11};
     else if (picmr_access && spr_we_i) picmr <= spr_dat_i[IRQ_LINES-1:0];

   generate
      case (OPTION_PIC_TRIGGER)
        "EDGE": begin : edge_triggered
           reg [IRQ_LINES-1:0] irq_q;
           always @(posedge clk) irq_q <= irq_unmasked;
           always @(posedge clk)
             if (rst) picsr <= {IRQ_LINES{1'b0}};
             else if (picsr_access && spr_we_i) picsr <= picsr & ~spr_dat_i[IRQ_LINES-1:0];
             else picsr <= picsr | (irq_unmasked & ~irq_q);
        end
        "LATCHED_LEVEL": begin : latched_level
           always @(posedge clk)
             if (rst) picsr <= {IRQ_LINES{1'b0}};
             else if (picsr_access && spr_we_i) picsr <= irq_unmasked | spr_dat_i[IRQ_LINES-1:0];
             else picsr <= picsr | irq_unmasked;
        end
        default: begin : level
           always @(*) picsr = irq_unmasked;
        end
      endcase
   endgenerate

   always @(*)
     case (spr_addr_i)
       `KX_SPR_PICMR: spr_dat_o = {{(`KX_DATA_WIDTH-IRQ_LINES){1'b0}}, picmr};
       `KX_SPR_PICSR: spr_dat_o = {{(`KX_DATA_WIDTH-IRQ_LINES){1'b0}}, picsr};
       default:       spr_dat_o = {`KX_DATA_WIDTH{1'b0}};
     endcase
endmodule

module kx32_ticktimer
   (
    input                        clk,
    input                        rst,
    input                        spr_access_i,
    input                        spr_we_i,
    input [`KX_SPR_ADDR_WIDTH-1:0] spr_addr_i,
    input [`KX_DATA_WIDTH-1:0]   spr_dat_i,
    output [`KX_DATA_WIDTH-1:0]  spr_dat_o,
    output                       spr_ack_o,
    output                       tick_irq_o
    );

   localparam [1:0] MODE_DISABLED = 2'b00,
                    MODE_RESTART = 2'b01,
                    MODE_ONESHOT = 2'b10,
                    MODE_CONTINUOUS = 2'b11;

   reg [`KX_DATA_WIDTH-1:0] ttmr;
   reg [`KX_DATA_WIDTH-1:0] ttcr;

   wire ttmr_we = spr_access_i && spr_we_i && spr_addr_i == `KX_SPR_TTMR;
   wire ttcr_we = spr_access_i && spr_we_i && spr_addr_i == `KX_SPR_TTCR;
   wire [1:0] mode = ttmr[`KX_TTMR_M];
   wire match = ttmr[`KX_TTMR_TP] == ttcr[27:0];

   assign spr_ack_o = spr_access_i && spr_addr_i[`KX_SPR_GROUP_SELECT] == `KX_SPRGRP_TT;
   assign spr_dat_o = spr_addr_i[`KX_SPR_OFFSET_SELECT] == 11'd0 ? ttmr : ttcr;
   assign tick_irq_o = ttmr[`KX_TTMR_IP] & ttmr[`KX_TTMR_IE];

   always @(posedge clk)
     if (rst) ttmr <= {`KX_DATA_WIDTH{1'b0}};
     else if (ttmr_we) ttmr <= spr_dat_i;
     else if (match && ttmr[`KX_TTMR_IE] && mode != MODE_DISABLED) ttmr[`KX_TTMR_IP] <= 1'b1;

   always @(posedge clk)
     if (rst) ttcr <= {`KX_DATA_WIDTH{1'b0}};
     else if (ttcr_we) ttcr <= spr_dat_i;
     else
       case (mode)
         MODE_RESTART:    ttcr <= match ? {`KX_DATA_WIDTH{1'b0}} : ttcr + 1'b1;
         MODE_ONESHOT:    if (!match) ttcr <= ttcr + 1'b1;
         MODE_CONTINUOUS: ttcr <= ttcr + 1'b1;
         default: ;
       endcase

`ifdef KX_TICK_DEBUG
   always @(posedge clk)
     if (match && mode != MODE_DISABLED)
       $display("%t: tick match at %h (mode %b)", $time, ttcr, mode);
`endif
endmodule

// The two peripherals on one SPR port, each answering its own group.
module kx32_spr_periph
  (
   input                        clk,
   input                        rst,
   input                        spr_access_i,
   input                        spr_we_i,
   input [`KX_SPR_ADDR_WIDTH-1:0] spr_addr_i,
   input [`KX_DATA_WIDTH-1:0]   spr_dat_i,
   output [`KX_DATA_WIDTH-1:0]  spr_dat_o,
   output                       spr_ack_o,
   input [31:0]                 irq_i,
   output                       irq_o
   );
   wire [`KX_DATA_WIDTH-1:0] pic_dat, tt_dat;
   wire pic_ack, tt_ack, tick_irq;

   kx32_pic #(.OPTION_PIC_TRIGGER("EDGE"), .OPTION_PIC_NMI_WIDTH(2)) u_pic
     (.clk(clk), .rst(rst), .spr_access_i(spr_access_i), .spr_we_i(spr_we_i), .spr_addr_i(spr_addr_i),
      .spr_dat_i(spr_dat_i), .spr_dat_o(pic_dat), .spr_ack_o(pic_ack), .irq_i({irq_i[31:1], tick_irq}),
      .irq_o(irq_o));

   kx32_ticktimer u_tt
     (.clk(clk), .rst(rst), .spr_access_i(spr_access_i), .spr_we_i(spr_we_i), .spr_addr_i(spr_addr_i),
      .spr_dat_i(spr_dat_i), .spr_dat_o(tt_dat), .spr_ack_o(tt_ack), .tick_irq_o(tick_irq));

   assign spr_ack_o = pic_ack | tt_ack;
   assign spr_dat_o = pic_ack ? pic_dat : tt_ack ? tt_dat : {`KX_DATA_WIDTH{1'b0}};
endmodule
