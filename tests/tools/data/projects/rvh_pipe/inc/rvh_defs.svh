// Build options of the rvh core and helper macros of its sources.
`ifndef RVH_DEFS_SVH
`define RVH_DEFS_SVH
`define RVH_XLEN 32
`define RVH_FF(q, d, rst_val) \
    always_ff @(posedge clk_i or negedge rst_ni) \
        if (!rst_ni) q <= (rst_val); \
        else q <= (d);
`define RVH_FFE(q, d, en, rst_val) \
    always_ff @(posedge clk_i or negedge rst_ni) \
        if (!rst_ni) q <= (rst_val); \
        else if (en) q <= (d);
`define RVH_ASSERT(name, prop) \
`ifndef SYNTHESIS \
    name: assert property (@(posedge clk_i) disable iff (!rst_ni) (prop)) \
        else $error("[%m] %s failed", `"name`"); \
`endif
`endif
