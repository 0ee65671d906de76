// mode: sv2012
// A library of checkers for FIFO-like interfaces: checkers with typed and untyped formals and
// defaults from the inferred clock and disable, covergroups inside checkers sampling checker
// variables, lets with typed formals shared from a package, checker-local functions, free
// variables constrained by assumptions, a stream checker that counts stall lengths in a
// checker variable and covers them, and a test task that waits on expect statements.
package zvk_let_pkg;
  let zvk_inc_mod(int v, int unsigned m) = (v + 1) % m;
  let zvk_between(int v, int lo, int hi) = v >= lo && v <= hi;
  let zvk_onehot_or_zero(logic [7:0] v) = $onehot0(v);
endpackage

checker zvk_fifo_level (logic push, logic pop, int unsigned depth, logic full, logic empty,
                        event clk = $inferred_clock, untyped rst = $inferred_disable);
  import zvk_let_pkg::*;
  int unsigned level = 0;
  function automatic int unsigned next_level(int unsigned l, bit up, bit down);
    return l + (up && !down) - (down && !up);
  endfunction
  always_ff @clk if (rst) level <= 0; else level <= next_level(level, push, pop);
  a_full: assert property (@clk disable iff (rst) full == (level == depth));
  a_empty: assert property (@clk disable iff (rst) empty == (level == 0));
  a_push_full: assert property (@clk disable iff (rst) full |-> !push || pop);
  a_range: assert property (@clk disable iff (rst) zvk_between(level, 0, depth));
  covergroup cg_level @clk;
    option.per_instance = 1;
    cp_level: coverpoint level {
      bins none = {0};
      bins some[3] = {[1:depth - 1]};
      bins max = {depth};
      bins fill = (0 => 1 => 2);
    }
    cp_ops: coverpoint {push, pop} { bins ops[] = {[0:3]}; }
    x_lvl_ops: cross cp_level, cp_ops {
      ignore_bins no_pop_empty = binsof(cp_level.none) && binsof(cp_ops) intersect {1};
    }
  endgroup
  cg_level cov = new();
endchecker

checker zvk_arbiter_fair (logic [7:0] req, logic [7:0] gnt, int unsigned max_wait = 4,
                          event clk = $inferred_clock);
  import zvk_let_pkg::*;
  rand const bit [2:0] watched;
  m_in_range: assume property (@clk zvk_between(watched, 0, 7));
  a_onehot: assert property (@clk zvk_onehot_or_zero(gnt));
  a_subset: assert property (@clk (gnt & ~req) == 0);
  a_served: assert property (@clk req[watched] |-> ##[0:max_wait] gnt[watched]);
  covergroup cg_served @clk;
    coverpoint watched;
    coverpoint $countones(req) { bins one = {1}; bins many = {[2:8]}; }
  endgroup
  cg_served c = new;
endchecker

checker zvk_counter_wrap (logic [3:0] count, logic en, int unsigned modulo = 16, event clk = $inferred_clock);
  import zvk_let_pkg::*;
  a_step: assert property (@clk en |=> count == zvk_inc_mod($past(count), modulo));
  a_hold: assert property (@clk !en |=> $stable(count));
  c_wrap: cover property (@clk en && count == modulo - 1 ##1 count == 0);
endchecker

checker zvk_stream (logic valid, logic ready, logic [7:0] data, int unsigned max_stall = 8,
                    event clk = $inferred_clock, untyped rst = $inferred_disable);
  import zvk_let_pkg::*;
  int unsigned stall = 0;
  int unsigned longest = 0;
  always_ff @clk
    if (rst) begin
      stall <= 0;
      longest <= 0;
    end else if (valid && !ready) begin
      stall <= stall + 1;
      if (stall + 1 > longest) longest <= stall + 1;
    end else stall <= 0;
  property p_hold_until_ready;
    @clk disable iff (rst) valid && !ready |=> valid && $stable(data);
  endproperty
  property p_stall_bound;
    @clk disable iff (rst) valid && !ready |-> ##[1:max_stall] ready;
  endproperty
  a_hold: assert property (p_hold_until_ready) else $error("data changed while stalled");
  a_bound: assert property (p_stall_bound);
  a_counter: assert property (@clk disable iff (rst) zvk_between(stall, 0, max_stall));
  covergroup cg_stall @clk;
    cp_stall: coverpoint stall iff (!rst) {
      bins none = {0};
      bins short_stall[] = {[1:3]};
      bins long_stall = {[4:max_stall]};
    }
    cp_ends: coverpoint valid && ready;
    x_stall_end: cross cp_stall, cp_ends { ignore_bins none_end = binsof(cp_stall.none) && binsof(cp_ends) intersect {0}; }
  endgroup
  cg_stall cov = new;
  final $display("longest stall %0d", longest);
endchecker

module zvk_fifo #(parameter int DEPTH = 4) (input logic clk, rst, push, pop, input logic [7:0] din,
                                           output logic [7:0] dout, output logic full, empty);
  logic [7:0] mem [DEPTH];
  int unsigned wr, rd, cnt;
  assign full = cnt == DEPTH;
  assign empty = cnt == 0;
  assign dout = mem[rd];
  always_ff @(posedge clk)
    if (rst) begin
      wr <= 0; rd <= 0; cnt <= 0;
    end else begin
      if (push && !full) begin mem[wr] <= din; wr <= (wr + 1) % DEPTH; end
      if (pop && !empty) rd <= (rd + 1) % DEPTH;
      cnt <= cnt + (push && !full) - (pop && !empty);
    end
  zvk_fifo_level u_level (push && !full, pop && !empty, DEPTH, full, empty, posedge clk, rst);
endmodule

module zvk_tb;
  logic clk = 0, rst = 1, push = 0, pop = 0;
  logic [7:0] din = 0, dout;
  logic full, empty;
  logic [7:0] req = 0, gnt = 0;
  logic [3:0] count = 0;
  logic en = 0;
  always #5 clk = ~clk;
  always_ff @(posedge clk) if (en) count <= count + 1;
  always_comb gnt = req & -req;
  zvk_fifo #(4) dut (.*);
  default clocking @(posedge clk); endclocking
  zvk_arbiter_fair u_arb (req, gnt, 2);
  zvk_counter_wrap u_cnt (count, en);
  zvk_stream u_stream (push, !full, din, 4, posedge clk, rst);
  task automatic expect_empty_after(int unsigned n);
    repeat (n) ##1;
    expect (##[0:2] empty) else $error("not empty after %0d cycles", n);
  endtask
  task automatic expect_full_when_pushing();
    expect (@(posedge clk) push [*4] ##1 full) $display("filled");
    else $error("not full");
  endtask
  initial begin
    ##2 rst = 0;
    fork
      expect_full_when_pushing();
      begin push = 1; ##4 push = 0; end
    join
    pop = 1;
    expect_empty_after(6);
    pop = 0;
    req = 8'b0110;
    en = 1;
    ##20 $finish;
  end
endmodule
