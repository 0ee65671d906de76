// Build configuration of the small soft-CPU system: memory sizes, the peripherals present and
// the clock frequency the baud divider is computed from.
`ifndef SV_SOC_CFG_VH
`define SV_SOC_CFG_VH
`define SOC_CLK_HZ        50000000
`define SOC_BAUD          115200
`define SOC_RAM_WORDS     2048
`define SOC_ROM_WORDS     1024
`define SOC_ADDR_RAM      4'h0
`define SOC_ADDR_ROM      4'h1
`define SOC_ADDR_UART     4'h8
`define SOC_ADDR_GPIO     4'h9
`define SOC_ADDR_TIMER    4'ha
`define SOC_HAS_TIMER
`define SOC_GPIO_WIDTH    16
`define SOC_DIV(hz, baud) (((hz) + (baud) / 2) / (baud))
`endif
