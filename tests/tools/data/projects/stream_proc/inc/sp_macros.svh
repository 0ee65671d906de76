// Register and check macros shared by the stream processor's files.
`ifndef SP_MACROS_SVH
`define SP_MACROS_SVH

`define SP_FF(q, d, rst_val = '0) \
  always_ff @(posedge clk_i or negedge rst_ni) \
    if (!rst_ni) q <= (rst_val); else q <= (d);

`define SP_FF_EN(q, d, en, rst_val = '0) \
  always_ff @(posedge clk_i or negedge rst_ni) \
    if (!rst_ni) q <= (rst_val); else if (en) q <= (d);

`define SP_ASSERT(lbl, cond) \
  lbl: assert property (@(posedge clk_i) disable iff (!rst_ni) (cond)) \
    else $error(`"lbl: cond`");

`define SP_STREAM_T(name, payload_t) \
  typedef struct packed { \
    payload_t data; \
    logic     last; \
    logic     valid; \
  } name;

`endif
