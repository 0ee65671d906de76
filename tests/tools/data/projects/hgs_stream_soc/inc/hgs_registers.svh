// Register macros: the clock and reset arguments default to the build-wide names, themselves
// macros, so a use names only what differs.
`ifndef HGS_REGISTERS_SVH
`define HGS_REGISTERS_SVH
`include "hgs_defs.svh"

`define HGS_FF(__q, __d, __reset_value, __clk = `HGS_DFLT_CLK, __arst_n = `HGS_DFLT_RST) \
  always_ff @(posedge (__clk) or negedge (__arst_n)) begin \
    if (!__arst_n) begin \
      __q <= (__reset_value); \
    end else begin \
      __q <= (__d); \
    end \
  end

`define HGS_FFL(__q, __d, __load, __reset_value, __clk = `HGS_DFLT_CLK, __arst_n = `HGS_DFLT_RST) \
  always_ff @(posedge (__clk) or negedge (__arst_n)) begin \
    if (!__arst_n) __q <= (__reset_value); \
    else if (__load) __q <= (__d); \
  end

`define HGS_FFLARNC(__q, __d, __load, __clear, __reset_value, __clk = `HGS_DFLT_CLK, __arst_n = `HGS_DFLT_RST) \
  always_ff @(posedge (__clk) or negedge (__arst_n)) begin \
    if (!__arst_n) __q <= (__reset_value); \
    else if (__clear) __q <= (__reset_value); \
    else if (__load) __q <= (__d); \
  end
`endif // HGS_REGISTERS_SVH
