// Channel structure families declared from parameters, and register and assertion macros
// with default arguments, for the designs that include this header.
`ifndef MX_CHAN_TYPEDEFS_SVH
`define MX_CHAN_TYPEDEFS_SVH

`define MX_TYPEDEF_REQ_T(req_t, addr_t, data_t, strb_t, user_t) \
  typedef struct packed {                                       \
    addr_t addr;                                                \
    logic  write;                                               \
    data_t wdata;                                               \
    strb_t strb;                                                \
    user_t user;                                                \
  } req_t;

`define MX_TYPEDEF_RSP_T(rsp_t, data_t, user_t) \
  typedef struct packed {                       \
    data_t rdata;                               \
    logic  err;                                 \
    user_t user;                                \
  } rsp_t;

// The whole family for one prefix: request, response and the handshaked channels.
`define MX_TYPEDEF_ALL(pfx, addr_t, data_t, strb_t, user_t)        \
  `MX_TYPEDEF_REQ_T(pfx``_req_t, addr_t, data_t, strb_t, user_t)   \
  `MX_TYPEDEF_RSP_T(pfx``_rsp_t, data_t, user_t)                   \
  typedef struct packed {                                          \
    pfx``_req_t q;                                                 \
    logic       q_valid;                                           \
    logic       p_ready;                                           \
  } pfx``_req_chan_t;                                              \
  typedef struct packed {                                          \
    pfx``_rsp_t p;                                                 \
    logic       p_valid;                                           \
    logic       q_ready;                                           \
  } pfx``_rsp_chan_t;

// Flip-flops with an optional reset value and clock and reset names.
`define MX_FF(q, d, rst_val = '0, clk = clk_i, rst_n = rst_ni) \
  always_ff @(posedge clk or negedge rst_n) begin              \
    if (!rst_n) q <= (rst_val);                                \
    else        q <= (d);                                      \
  end

`define MX_FFL(q, d, en, rst_val = '0, clk = clk_i, rst_n = rst_ni) \
  always_ff @(posedge clk or negedge rst_n) begin                   \
    if (!rst_n)  q <= (rst_val);                                    \
    else if (en) q <= (d);                                          \
  end

// A named concurrent assertion whose label and message come from its arguments.
`define MX_ASSERT(name, prop, clk = clk_i, rst_n = rst_ni, desc = "") \
  name``_A: assert property (@(posedge clk) disable iff (!rst_n) (prop)) \
    else $error("%s: %s failed (%s)", `"name`", `"prop`", desc);

`define MX_ASSERT_KNOWN(name, sig, clk = clk_i, rst_n = rst_ni) \
  `MX_ASSERT(name, !$isunknown(sig), clk, rst_n, `"sig must be known`")

`define MX_STR(x) `"x`"
`define MX_MAX(a, b) (((a) > (b)) ? (a) : (b))

`endif // MX_CHAN_TYPEDEFS_SVH
