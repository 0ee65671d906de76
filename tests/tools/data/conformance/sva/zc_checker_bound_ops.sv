// A checker bound into a module and into one instance: sequences with local variable formals,
// multiple clocks, matched and triggered endpoints, a recursive property, abort and strength
// operators, sampled-value functions on other clocks, a let, and assertions inside a
// procedure taking its clock.
checker zc_fifo_rules (logic clk, logic rst_n, logic push, logic pop, logic [3:0] level,
                       logic [7:0] din, logic [7:0] dout, untyped depth = 8);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);

  let full(l) = l == depth;
  let moved(p, q) = p ^ q;

  // A pushed value, carried out through a local variable formal.
  sequence s_pushed(local output logic [7:0] v);
    push ##0 (1'b1, v = din);
  endsequence

  sequence s_count_pops(local inout int n);
    (pop, n = n + 1) [*1:4];
  endsequence

  property p_value_out;
    logic [7:0] v;
    s_pushed(v) ##1 (level == 1 && !push) [*0:$] ##1 pop |-> dout == v;
  endproperty

  // Never full for ever: the level leaves full sometime (recursive form).
  property p_leaves_full;
    full(level) |-> (##1 !full(level)) or (##1 p_leaves_full);
  endproperty

  property p_no_pop_empty;
    pop |-> level != 0;
  endproperty

  a_value: assert property (p_value_out);
  a_leaves: assert property (p_leaves_full);
  a_no_pop_empty: assert property (accept_on (!rst_n) p_no_pop_empty);
  a_eventually: assert property (push |-> s_eventually (level == 0));
  a_until: assert property (full(level) |-> !push until_with pop);
  a_next: assert property (moved(push, pop) |-> nexttime (level != $past(level)));
  a_strong: assert property (push && level == 0 |-> strong(##[1:$] pop));
  a_weak: cover property (weak(push [*2] ##1 pop));
  a_reject: assert property (sync_reject_on (level > depth) push |=> level != 0);
  a_sampled: assert property ($sampled(pop) |-> $past(level, 1, 1'b1) >= 1);
endchecker

module zc_cfifo (input logic clk, input logic rst_n, input logic push, input logic pop,
                 input logic [7:0] din, output logic [7:0] dout, output logic [3:0] level);
  logic [7:0] mem [8];
  logic [2:0] wp, rp;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wp <= '0;
      rp <= '0;
      level <= '0;
    end else begin
      if (push) begin
        mem[wp] <= din;
        wp <= wp + 1'b1;
      end
      if (pop) rp <= rp + 1'b1;
      level <= level + push - pop;
    end
  assign dout = mem[rp];

  // A procedural assertion takes the clock of its block.
  always @(posedge clk) begin
    if (rst_n && push) a_room: assert property (level < 8);
  end
endmodule

module zc_cfifo_bench;
  logic clk = 0, clk2 = 0, rst_n = 0, push = 0, pop = 0;
  logic [7:0] din = 0, d0, d1;
  logic [3:0] l0, l1;
  always #5 clk = !clk;
  always #7 clk2 = !clk2;

  zc_cfifo u_a (.clk, .rst_n, .push, .pop, .din, .dout(d0), .level(l0));
  zc_cfifo u_b (.clk, .rst_n, .push, .pop, .din, .dout(d1), .level(l1));

  sequence s_rise_fast;
    @(posedge clk) $rose(push);
  endsequence

  // Two clocks: a push on the fast clock is seen on the slow one.
  a_cross_clock: assert property (@(posedge clk) $rose(push) ##1 @(posedge clk2) push || $fell(push, @(posedge clk)));
  c_matched: cover property (@(posedge clk2) s_rise_fast.matched);
  c_trig: cover property (@(posedge clk) s_rise_fast.triggered ##1 $changed(l0, @(posedge clk2)));

  initial begin
    #12 rst_n = 1;
    repeat (4) @(posedge clk) {push, din} <= {1'b1, din + 8'd3};
    @(posedge clk) {push, pop} <= 2'b01;
    #100 $finish;
  end
endmodule

bind zc_cfifo zc_fifo_rules u_rules (clk, rst_n, push, pop, level, din, dout);
bind zc_cfifo : u_b zc_fifo_rules u_rules_b (.clk, .rst_n, .push, .pop, .level, .din, .dout, .depth(8));
