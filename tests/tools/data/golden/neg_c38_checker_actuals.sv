// The actuals of a checker instantiated among statements are checked against the types of
// the checker's formals, as the module-level instance's are. Untyped, sequence, property and
// event formals, defaults ($inferred_clock, $inferred_enable) and values that convert to the
// formal's type are accepted.
typedef struct packed { logic [3:0] hi, lo; } c38_byte_t;
typedef struct { int a; int b; } c38_pair_t;
typedef enum logic [1:0] { IDLE, RUN, DONE } c38_state_t;
checker c38_watch(logic req, sequence grant_seq, property ok_prop, event tick = $inferred_clock,
                  untyped cond = $inferred_enable, int depth = 2, c38_byte_t bt = '0, c38_state_t st = IDLE,
                  logic [7:0] word = 8'h00, real ratio = 0.5, string tag = "w");
  a1: assert property (@tick disable iff (!cond) req |-> grant_seq);
  a2: assert property (@tick ok_prop);
endchecker
checker c38_count(input logic clk, input logic inc, output int total);
  always_ff @(posedge clk) if (inc) total <= total + 1;
endchecker
module c38_checker_actuals_clean(input logic clk, input logic rst_n, input logic req, input logic gnt,
                                 input logic [7:0] data);
  c38_state_t cur;
  c38_byte_t b;
  int n;
  logic [3:0] nib;
  sequence s_gnt; ##[1:3] gnt; endsequence
  property p_hold; req |=> req || gnt; endproperty
  always @(posedge clk) begin
    c38_watch w1(req, s_gnt, p_hold);
    c38_watch w2(.req(req && rst_n), .grant_seq(##1 gnt), .ok_prop(p_hold), .tick(posedge clk));
    c38_watch w3(req, s_gnt, p_hold, negedge clk, rst_n, n, b, cur, data, 1.5, "x");
    c38_watch w4(req, s_gnt, p_hold, , , 4, {nib, nib}, RUN, {nib, 4'h0}, n, "t");
    c38_watch w5(.req, .grant_seq(s_gnt), .ok_prop(req |-> ##1 gnt), .depth(nib), .word(nib));
    c38_watch w6(.req($rose(req)), .grant_seq(gnt), .ok_prop(gnt), .st(c38_state_t'(1)), .bt(8'(data)));
  end
  always_ff @(posedge clk) c38_count cnt(clk, gnt, n);
endmodule
module neg_c38_checker_actuals(input logic clk, input logic req, input logic gnt);
  c38_pair_t pair;
  string text;
  int table4[4];
  always @(posedge clk) begin
    c38_watch n1(req, gnt, gnt, , , 1, 8'h0, IDLE, text);
    c38_watch n2(.req(req), .grant_seq(gnt), .ok_prop(gnt), .bt(pair));
    c38_watch n3(req, gnt, gnt, , , 1, 8'h0, 1);
    c38_watch n4(.req(req), .grant_seq(gnt), .ok_prop(gnt), .depth(table4));
    c38_count n5(clk, gnt, text);
    c38_count n6(clk, gnt, pair);
  end
endmodule
