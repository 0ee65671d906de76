`define REG_DECL(name, width) \
  logic [width-1:0] name``_q; \
  logic [width-1:0] name``_d; \
  always_ff @(posedge clk) name``_q <= name``_d;
`define NESTED(x) `MAX2(x, 1)
`define MAX2(a,b) ((a)>(b)?(a):(b))
`define STRINGIFY(x) `"x`"
module lex_define_ml (input logic clk);
  `REG_DECL(cnt, 4)
  `REG_DECL(state, 2)
  assign cnt_d = cnt_q + 1;
  assign state_d = state_q;
  localparam int P = `NESTED(5);
  initial $display(`STRINGIFY(a b c));
  initial $display("%s", `__FILE__, `__LINE__);
endmodule
