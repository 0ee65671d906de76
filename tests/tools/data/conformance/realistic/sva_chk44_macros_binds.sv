// Checker-library idioms: assertion macros with default arguments, stringified labels, token
// pasting and file/line positions; binds onto a design by module name with implicit
// connections, into an interface, and onto one instance of a module.
`define CHK_STR(x) `"x`"
`define CHK_MSG(name, text = "failed") {`CHK_STR(name), ": ", text}
`define CHK_A(label, expr, sev = $error) \
  label: assert property (@(posedge clk) expr) /* the check */ \
    else sev("%s at %s:%0d", `CHK_MSG(label), `__FILE__, `__LINE__); // trailing
`define CHK_PAIR(a, b) `"a``_``b`"
`define CHK_ID(p, n) p``_``n
module chk44x_m3(input logic clk, input logic [3:0] a, b);
  `CHK_A(a_brace, {a, b} != 8'h00)
  `CHK_A(a_brack, a[1:0] != b[3:2], $warning)
  `CHK_A(a_call, $countones({a, b}) < 8, )
  `CHK_A(a_paren, $countbits(a, 1'b1, 1'bx) inside {[0:3]})
  logic [3:0] `CHK_ID(sig, 0);
  assign `CHK_ID(sig, 0) = a;
  initial $display(`CHK_PAIR(x, y), `CHK_MSG(chk44x_m3));
endmodule
module chk44x_r4 #(parameter int N = 2) (input logic clk, rst_n, input logic [N-1:0] req, output logic [N-1:0] gnt);
  typedef enum logic [1:0] {IDLE, BUSY, DONE} st_e;
  st_e st;
  always_ff @(posedge clk) if (!rst_n) st <= IDLE; else st <= st == IDLE && |req ? BUSY : st == BUSY ? DONE : IDLE;
  assign gnt = st == BUSY ? req & -req : '0;
  chk44x_sub4 u_sub (.clk, .x(req[0]));
endmodule
module chk44x_sub4(input logic clk, input logic x);
  logic q;
  always_ff @(posedge clk) q <= x;
endmodule
interface chk44x_i4(input logic clk);
  logic v;
endinterface
module chk44x_r4_props #(parameter int N = 2) (input logic clk, rst_n, input logic [N-1:0] req, gnt, input logic [1:0] st);
  a_gnt: assert property (@(posedge clk iff rst_n) gnt |-> req);
  a_hier: assert property (@(posedge clk) disable iff (!rst_n) u_sub.q == $past(req[0]));
  covergroup cg @(posedge clk iff rst_n);
    cp_st: coverpoint st { bins all[] = {[0:2]}; bins walk = (0 => 1 => 2 => 0); bins stay = (1 [*2:3]); bins gap = (0 [-> 2]); bins gz = (2 [= 2]); }
    cp_req: coverpoint req;
    x: cross cp_st, cp_req { ignore_bins idle = binsof(cp_st) intersect {0}; }
  endgroup
  cg cov = new;
endmodule
module chk44x_i4_props(input logic clk, input logic v);
  c_v: cover property (@(posedge clk) v[*2]);
endmodule
bind chk44x_r4 chk44x_r4_props #(.N(N)) u_props (.*, .st(st));
bind chk44x_i4 chk44x_i4_props u_ip (.clk, .v);
bind chk44x_sub4 : chk44x_top4.u_r.u_sub chk44x_i4_props u_sp (.clk(clk), .v(q));
module chk44x_top4;
  logic clk = 0, rst_n = 0;
  logic [1:0] req, gnt;
  chk44x_i4 u_i (.clk);
  chk44x_r4 #(.N(2)) u_r (.clk, .rst_n, .req, .gnt);
  always #1 clk = ~clk;
endmodule
