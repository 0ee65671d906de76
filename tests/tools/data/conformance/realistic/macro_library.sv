// A register-description style file built from macros: nested macro calls as arguments,
// default and empty actuals, pasted names, stringified conditions, file and line macros,
// calls spread over several lines and commas protected by parentheses and braces.
`define RL_M_ASSIGN(lhs, rhs) assign lhs = rhs;
`define RL_M_CAT3(a, b, c) {a, b, c}
`define RL_M_MAX(a, b) ((a) > (b) ? (a) : (b))
`define RL_M_MSG(fmt, args) $display(fmt, args)
`define RL_M_DEF(x, y = 2, z = "zz") (x + y)
`define RL_M_FIELD(s, f) s.f
`define RL_M_REG(name, width) logic [width-1:0] name``_q, name``_d;
`define RL_M_LOC `__FILE__, `__LINE__
`define RL_M_NEST(a) `RL_M_MAX(a, `RL_M_MAX(1, 2))
`define RL_M_CSR(name, addr, rst) \
  localparam logic [7:0] name``_ADDR = addr; \
  logic [31:0] name``_val; \
  always_ff @(posedge clk or negedge rst_n) \
    if (!rst_n) name``_val <= rst; \
    else if (wr_en && wr_addr == name``_ADDR) name``_val <= wr_data;
`define RL_M_CHECK(cond) \
  if (!(cond)) $error("%s failed at %s:%0d", `"cond`", `__FILE__, `__LINE__);

module rl_macro_csrs (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        wr_en,
  input  logic [7:0]  wr_addr,
  input  logic [31:0] wr_data,
  output logic [31:0] ctrl,
  output logic [31:0] status
);
  typedef struct packed { logic [3:0] lo, hi; } pair_t;
  pair_t p;
  `RL_M_REG(cnt, 8)
  wire [11:0] w;
  `RL_M_ASSIGN(w, `RL_M_CAT3(4'h1, {2'b10, 2'b01}, 4'(`RL_M_MAX(3, 5))))
  `RL_M_CSR(CTRL, 8'h00, 32'h0000_0001)
  `RL_M_CSR(STATUS, 8'h04, '0)
  assign ctrl = CTRL_val;
  assign status = STATUS_val;

  initial begin
    cnt_d = `RL_M_MAX(8'd3, (8'd4 + 8'd1));
    `RL_M_MSG("%0d", `RL_M_DEF(1));
    `RL_M_MSG("%0d", `RL_M_DEF(1, , "a,b"));
    `RL_M_MSG("%s:%0d", `RL_M_LOC);
    cnt_q = `RL_M_NEST(3);
    p = '{lo: 4'h3, hi: 4'h4};
    cnt_q = 8'(`RL_M_FIELD(p, lo));
    `RL_M_MSG("multi %0d",
              `RL_M_MAX(1,
                        2));
    `RL_M_CHECK(CTRL_ADDR != STATUS_ADDR)
  end
endmodule
