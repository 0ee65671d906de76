// A register block whose addresses, resets and masks come from the generated map included in
// its body: the read mux is a case over the named addresses, writes honour each register's mask,
// and the register storage is a struct array reset from the map.
module rmg_regblock (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        wr,
  input  logic        rd,
  input  logic [11:0] addr,
  input  logic [31:0] wdata,
  output logic [31:0] rdata,
  output logic        err,
  input  logic [31:0] hw_status [5],
  output logic        dma_en,
  output logic [3:0]  dma_burst,
  output logic        uart_txen,
  output logic [1:0]  uart_parity,
  output logic        tmr_run
);
  `include "rmg_regmap.vh"

  typedef struct packed {
    logic [11:0] addr;
    logic [31:0] rst;
    logic [31:0] mask;
  } reg_desc_t;

  localparam reg_desc_t DESC [RMG_NUM_REGS] = '{
    '{RMG_DMA_CTRL_ADDR, RMG_DMA_CTRL_RESET, RMG_DMA_CTRL_WMASK},
    '{RMG_DMA_STATUS_ADDR, RMG_DMA_STATUS_RESET, RMG_DMA_STATUS_WMASK},
    '{RMG_DMA_SRC_LO_ADDR, RMG_DMA_SRC_LO_RESET, RMG_DMA_SRC_LO_WMASK},
    '{RMG_DMA_SRC_HI_ADDR, RMG_DMA_SRC_HI_RESET, RMG_DMA_SRC_HI_WMASK},
    '{RMG_DMA_DST_LO_ADDR, RMG_DMA_DST_LO_RESET, RMG_DMA_DST_LO_WMASK},
    '{RMG_DMA_DST_HI_ADDR, RMG_DMA_DST_HI_RESET, RMG_DMA_DST_HI_WMASK},
    '{RMG_DMA_LEN_ADDR, RMG_DMA_LEN_RESET, RMG_DMA_LEN_WMASK},
    '{RMG_DMA_IRQ_EN_ADDR, RMG_DMA_IRQ_EN_RESET, RMG_DMA_IRQ_EN_WMASK},
    '{RMG_DMA_IRQ_ST_ADDR, RMG_DMA_IRQ_ST_RESET, RMG_DMA_IRQ_ST_WMASK},
    '{RMG_DMA_CHAIN_ADDR, RMG_DMA_CHAIN_RESET, RMG_DMA_CHAIN_WMASK},
    '{RMG_UART_DATA_ADDR, RMG_UART_DATA_RESET, RMG_UART_DATA_WMASK},
    '{RMG_UART_CTRL_ADDR, RMG_UART_CTRL_RESET, RMG_UART_CTRL_WMASK},
    '{RMG_UART_STATUS_ADDR, RMG_UART_STATUS_RESET, RMG_UART_STATUS_WMASK},
    '{RMG_UART_BAUD_ADDR, RMG_UART_BAUD_RESET, RMG_UART_BAUD_WMASK},
    '{RMG_UART_FIFO_LVL_ADDR, RMG_UART_FIFO_LVL_RESET, RMG_UART_FIFO_LVL_WMASK},
    '{RMG_UART_IRQ_EN_ADDR, RMG_UART_IRQ_EN_RESET, RMG_UART_IRQ_EN_WMASK},
    '{RMG_UART_IRQ_ST_ADDR, RMG_UART_IRQ_ST_RESET, RMG_UART_IRQ_ST_WMASK},
    '{RMG_UART_TIMEOUT_ADDR, RMG_UART_TIMEOUT_RESET, RMG_UART_TIMEOUT_WMASK},
    '{RMG_GPIO_OUT_ADDR, RMG_GPIO_OUT_RESET, RMG_GPIO_OUT_WMASK},
    '{RMG_GPIO_OE_ADDR, RMG_GPIO_OE_RESET, RMG_GPIO_OE_WMASK},
    '{RMG_GPIO_IN_ADDR, RMG_GPIO_IN_RESET, RMG_GPIO_IN_WMASK},
    '{RMG_GPIO_IRQ_RISE_ADDR, RMG_GPIO_IRQ_RISE_RESET, RMG_GPIO_IRQ_RISE_WMASK},
    '{RMG_GPIO_IRQ_FALL_ADDR, RMG_GPIO_IRQ_FALL_RESET, RMG_GPIO_IRQ_FALL_WMASK},
    '{RMG_GPIO_IRQ_ST_ADDR, RMG_GPIO_IRQ_ST_RESET, RMG_GPIO_IRQ_ST_WMASK},
    '{RMG_GPIO_PULL_ADDR, RMG_GPIO_PULL_RESET, RMG_GPIO_PULL_WMASK},
    '{RMG_GPIO_DRIVE_ADDR, RMG_GPIO_DRIVE_RESET, RMG_GPIO_DRIVE_WMASK},
    '{RMG_TMR_LOAD_ADDR, RMG_TMR_LOAD_RESET, RMG_TMR_LOAD_WMASK},
    '{RMG_TMR_VALUE_ADDR, RMG_TMR_VALUE_RESET, RMG_TMR_VALUE_WMASK},
    '{RMG_TMR_CTRL_ADDR, RMG_TMR_CTRL_RESET, RMG_TMR_CTRL_WMASK},
    '{RMG_TMR_PRESCALE_ADDR, RMG_TMR_PRESCALE_RESET, RMG_TMR_PRESCALE_WMASK},
    '{RMG_TMR_CMP0_ADDR, RMG_TMR_CMP0_RESET, RMG_TMR_CMP0_WMASK},
    '{RMG_TMR_CMP1_ADDR, RMG_TMR_CMP1_RESET, RMG_TMR_CMP1_WMASK},
    '{RMG_TMR_CMP2_ADDR, RMG_TMR_CMP2_RESET, RMG_TMR_CMP2_WMASK},
    '{RMG_TMR_CMP3_ADDR, RMG_TMR_CMP3_RESET, RMG_TMR_CMP3_WMASK},
    '{RMG_TMR_IRQ_ST_ADDR, RMG_TMR_IRQ_ST_RESET, RMG_TMR_IRQ_ST_WMASK},
    '{RMG_SYS_ID_ADDR, RMG_SYS_ID_RESET, RMG_SYS_ID_WMASK},
    '{RMG_SYS_VERSION_ADDR, RMG_SYS_VERSION_RESET, RMG_SYS_VERSION_WMASK},
    '{RMG_SYS_SCRATCH0_ADDR, RMG_SYS_SCRATCH0_RESET, RMG_SYS_SCRATCH0_WMASK},
    '{RMG_SYS_SCRATCH1_ADDR, RMG_SYS_SCRATCH1_RESET, RMG_SYS_SCRATCH1_WMASK},
    '{RMG_SYS_RESET_CAUSE_ADDR, RMG_SYS_RESET_CAUSE_RESET, RMG_SYS_RESET_CAUSE_WMASK},
    '{RMG_SYS_CLK_GATE_ADDR, RMG_SYS_CLK_GATE_RESET, RMG_SYS_CLK_GATE_WMASK},
    '{RMG_SYS_BOOT_ADDR_ADDR, RMG_SYS_BOOT_ADDR_RESET, RMG_SYS_BOOT_ADDR_WMASK}
  };

  logic [31:0] regs [RMG_NUM_REGS];
  logic [$clog2(RMG_NUM_REGS)-1:0] hit_idx;
  logic hit;

  always_comb begin
    hit = 1'b0;
    hit_idx = '0;
    for (int i = 0; i < RMG_NUM_REGS; i++)
      if (DESC[i].addr == addr) begin
        hit = 1'b1;
        hit_idx = ($clog2(RMG_NUM_REGS))'(i);
      end
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      for (int i = 0; i < RMG_NUM_REGS; i++) regs[i] <= DESC[i].rst;
    end else if (wr && hit) begin
      regs[hit_idx] <= (regs[hit_idx] & ~DESC[hit_idx].mask) | (wdata & DESC[hit_idx].mask);
    end
  end

  always_comb begin
    err = rd && !hit;
    case (addr)
      RMG_DMA_STATUS_ADDR: rdata = hw_status[0];
      RMG_DMA_IRQ_ST_ADDR: rdata = hw_status[0];
      RMG_UART_STATUS_ADDR: rdata = hw_status[1];
      RMG_UART_IRQ_ST_ADDR: rdata = hw_status[1];
      RMG_GPIO_IRQ_ST_ADDR: rdata = hw_status[2];
      RMG_TMR_IRQ_ST_ADDR: rdata = hw_status[3];
      RMG_SYS_ID_ADDR:      rdata = 32'h5243_4D47;
      RMG_SYS_VERSION_ADDR: rdata = 32'h0001_0200;
      default:              rdata = hit ? regs[hit_idx] : 32'hDEAD_BEEF;
    endcase
  end

  function automatic int unsigned idx_of(input logic [11:0] a);
    for (int i = 0; i < RMG_NUM_REGS; i++)
      if (DESC[i].addr == a) return i;
    return 0;
  endfunction

  localparam int unsigned DMA_CTRL_I  = idx_of(RMG_DMA_CTRL_ADDR);
  localparam int unsigned UART_CTRL_I = idx_of(RMG_UART_CTRL_ADDR);
  localparam int unsigned TMR_CTRL_I  = idx_of(RMG_TMR_CTRL_ADDR);

  assign dma_en      = regs[DMA_CTRL_I][RMG_DMA_CTRL_EN_BIT];
  assign dma_burst   = regs[DMA_CTRL_I][RMG_DMA_CTRL_BURST_MSB:RMG_DMA_CTRL_BURST_LSB];
  assign uart_txen   = regs[UART_CTRL_I][RMG_UART_CTRL_TXEN_BIT];
  assign uart_parity = regs[UART_CTRL_I][RMG_UART_CTRL_PARITY_MSB:RMG_UART_CTRL_PARITY_LSB];
  assign tmr_run     = regs[TMR_CTRL_I][RMG_TMR_CTRL_RUN_BIT];
endmodule

// The same map seen through a package, for software-facing checks in a bench.
package rmg_map_pkg;
  `include "rmg_regmap.vh"
endpackage

module rmg_map_check;
  import rmg_map_pkg::*;
  initial begin
    if (RMG_UART_BASE != 12'h100) $error("map moved");
    if (RMG_SYS_BOOT_ADDR_ADDR - RMG_SYS_BASE != 12'(4 * (RMG_SYS_NREGS - 1))) $error("map gap");
    $display("%0d registers", RMG_NUM_REGS);
  end
endmodule
