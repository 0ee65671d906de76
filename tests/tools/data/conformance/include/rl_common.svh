`ifndef RL_COMMON_SVH
`define RL_COMMON_SVH
`define RL_FF(q, d, clk, rst_n, init) \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) q <= init; \
    else q <= d;
`define RL_STR(x) `"x`"
`define RL_CAT(a, b) a``b
`define RL_BITS(n) [(n)-1:0]
`define RL_CHECK(c) \
  if (!(c)) $error({"check failed: ", `RL_STR(c)});
typedef enum logic [1:0] {RL_LOW, RL_MID, RL_HIGH, RL_OFF} rl_level_e;
`endif
