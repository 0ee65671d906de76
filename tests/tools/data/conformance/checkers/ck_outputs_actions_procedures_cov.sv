// Checker forms: outputs set by assertion action blocks, an input with a default and an
// output with an initial value, concurrent assertions inside always_ff, continuous
// assignments and procedures of every kind on checker variables, untyped formals sizing a
// free constant, assumptions over a free variable on the global clock, and a covergroup
// whose bins share names with the formals; all instantiated in one module.
checker k45lc_out (logic a, b, event clock, output bit failure, undef);
  default clocking @clock; endclocking
  a1: assert property ($onehot0({a, b})) failure = 1'b0; else failure = 1'b1;
  a2: assert property (!$isunknown({a, b})) undef = 1'b0; else undef = 1'b1;
endchecker : k45lc_out
checker k45lc_ctr (input logic in, en = 1'b1, event clock, output int ctr = 0);
  default clocking @clock; endclocking
  always_ff @clock
    if (en && in) ctr <= ctr + 1;
  a1: assert property (ctr < 5);
endchecker : k45lc_ctr
checker k45lc_sum (event clk, logic [7:0] a, b);
  logic [7:0] sum;
  always_ff @(clk) begin
    sum <= a + 1'b1;
    p0: assert property (sum < 8'd200);
  end
  p1: assert property (@clk sum < 8'd200);
  p3: assert #0 ($onehot(a));
endchecker
checker k45lc_ctx (logic a, b, c, clk, rst);
  logic x, z, v, t;
  assign x = a;
  always_ff @(posedge clk or negedge rst) begin
    a1: assert (b);
    if (rst) z <= b;
    else z <= !c;
  end
  always_comb begin
    a2: assert (c);
    if (a) v = b;
    else v = !b;
  end
  always_latch begin
    a3: assert (c);
    if (clk) t <= b;
  end
endchecker
checker k45lc_legal (start_ev, end_ev, in_data, out_data, event clock);
  rand const bit [$bits(in_data)-1:0] mem_data;
  sequence transaction;
    start_ev && (in_data == mem_data) ##1 end_ev[->1];
  endsequence
  a1: assert property (@clock transaction |-> out_data == mem_data);
endchecker : k45lc_legal
checker k45lc_obs (bit valid, reset);
  default clocking @($global_clock); endclocking
  rand bit flag;
  m1: assume property (reset |=> !flag);
  m2: assume property (!reset && flag |=> flag);
  m3: assume property ($rising_gclk(flag) |-> valid);
endchecker : k45lc_obs
checker k45lc_cov (logic clk, active);
  bit active_d1 = 1'b0;
  always_ff @(posedge clk) active_d1 <= active;
  covergroup cg_active @(posedge clk);
    cp_active : coverpoint active { bins idle = {1'b0}; bins active = {1'b1}; }
    cp_active_d1 : coverpoint active_d1 { bins idle = {1'b0}; bins active = {1'b1}; }
    option.per_instance = 1;
    cross cp_active, cp_active_d1 {
      ignore_bins impossible = binsof(cp_active.idle) && binsof(cp_active_d1.idle);
    }
  endgroup
  cg_active cg_active_1 = new();
endchecker : k45lc_cov
module k45lc_m (wire [31:0] bus, logic clk, input logic s, e, input logic [7:0] d, q);
  logic res, scan, und;
  int count;
  global clocking @(posedge clk); endclocking
  k45lc_out c_out (bus[0], bus[1], posedge clk, res, und);
  always @(posedge clk) scan <= res;
  k45lc_ctr c_ctr (.in(s), .clock(posedge clk), .ctr(count));
  k45lc_sum c_sum (posedge clk, d, q);
  k45lc_ctx c_ctx (s, e, bus[2], clk, bus[3]);
  k45lc_legal c_leg (s, e, d, q, posedge clk);
  k45lc_obs c_obs (s, e);
  k45lc_cov c_cov (clk, s);
endmodule : k45lc_m
