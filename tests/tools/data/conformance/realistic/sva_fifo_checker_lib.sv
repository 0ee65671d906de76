// A small checker library for FIFO-like blocks and its use: checkers whose formals are
// sequences, properties, events and untyped expressions, sequences keeping the data of an
// entry in local variables until it leaves, goto and non-consecutive repetition, throughout,
// within and intersect, properties with case and if-else, global clocking for the future
// value functions, lets with arguments in a module, and assumptions on the environment.
checker fcl_no_overflow (event clk, untyped full, untyped push, untyped rst = 1'b0);
  default clocking @clk; endclocking
  a_no_push_full: assert property (disable iff (rst) full |-> !push);
endchecker

checker fcl_handshake (sequence start_s, property done_p, event clk, bit en = 1'b1);
  default clocking @clk; endclocking
  a_done: assert property (en throughout start_s |=> done_p);
  c_start: cover property (start_s);
endchecker

checker fcl_counter_bound (logic [7:0] count, int unsigned limit, event clk);
  logic [7:0] peak = 0;
  always_ff @clk
    if (count > peak) peak <= count;
  a_limit: assert property (@clk count <= limit);
  a_peak: assert final (peak <= limit);
endchecker

module fcl_fifo #(parameter int DEPTH = 8, parameter int W = 8) (
  input  logic         clk, rst,
  input  logic         push, pop,
  input  logic [W-1:0] din,
  output logic [W-1:0] dout,
  output logic         full, empty,
  output logic [7:0]   count
);
  logic [W-1:0] mem [DEPTH];
  logic [$clog2(DEPTH)-1:0] wp, rp;
  always_ff @(posedge clk)
    if (rst) begin
      wp <= '0;
      rp <= '0;
      count <= '0;
    end else begin
      if (push && !full) begin
        mem[wp] <= din;
        wp <= wp + 1'b1;
      end
      if (pop && !empty) rp <= rp + 1'b1;
      count <= count + (push && !full) - (pop && !empty);
    end
  assign dout = mem[rp];
  assign full = count == DEPTH;
  assign empty = count == 0;
endmodule

module fcl_fifo_props #(parameter int DEPTH = 8, parameter int W = 8) (
  input logic         clk, rst,
  input logic         push, pop,
  input logic [W-1:0] din, dout,
  input logic         full, empty,
  input logic [7:0]   count
);
  let accepted(p, f) = p && !f;
  let level_ok(c, d = DEPTH) = c <= d;

  global clocking g_clk @(posedge clk); endclocking
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);

  // An entry pushed now leaves the FIFO with the same data after the entries ahead of it.
  property p_in_order;
    int unsigned ahead;
    logic [W-1:0] v;
    (accepted(push, full), ahead = count - (pop && !empty), v = din)
      |-> ##1 (pop && !empty && ahead > 0, ahead = ahead - 1) [*0:$] ##1 (ahead == 0) ##0
          (pop && !empty) [->1] ##0 dout == v;
  endproperty

  sequence s_fill;
    accepted(push, full) [=DEPTH] ##1 full;
  endsequence

  sequence s_drain;
    (pop && !empty) [->1:DEPTH] ##1 empty;
  endsequence

  property p_mode(logic [1:0] m);
    case (m)
      2'b00: !push && !pop |=> $stable(count);
      2'b01: accepted(push, full) && !pop |=> count == $past(count) + 1;
      2'b10: !push && pop && !empty |=> count == $past(count) - 1;
      default: 1'b1;
    endcase
  endproperty

  property p_flags;
    if (count == 0) empty && !full
    else if (count == DEPTH) full && !empty
    else !empty && !full;
  endproperty

  a_order: assert property (p_in_order);
  a_mode: assert property (p_mode({pop, push}));
  a_flags: assert property (p_flags);
  a_level: assert property (level_ok(count));
  a_fut: assert property (accepted(push, full) && !pop |-> $future_gclk(count) == count + 1);
  a_rise: assert property ($rose(full) |-> $past(count, 1, !rst) == DEPTH - 1);
  a_change: assert property ($changed(count) |-> $past(push) || $past(pop));
  c_fill_drain: cover property (s_fill ##[1:$] s_drain);
  c_fill_within: cover property (s_fill within (!pop [*DEPTH:DEPTH + 8]));
  c_both: cover property ((push [->2]) intersect (pop [->2]));
  c_first: cover property (first_match(push ##[1:4] pop) ##1 empty);
  m_no_pop_empty: assume property (empty |-> !pop);
  m_accept: assume property (accept_on (rst) push |-> ##[0:3] !push);

  fcl_no_overflow u_ovf (posedge clk, full, push, rst);
  fcl_handshake u_hs (.start_s(push ##1 !push), .done_p(##[0:DEPTH] !empty), .clk(posedge clk), .en(!rst));
  fcl_counter_bound u_cnt (count, DEPTH, posedge clk);
endmodule

module sva_fifo_checker_lib;
  logic clk = 0, rst = 1, push = 0, pop = 0;
  logic [7:0] din = 0, dout, count;
  logic full, empty;

  always #5 clk = ~clk;

  fcl_fifo #(.DEPTH(4)) dut (.*);
  fcl_fifo_props #(.DEPTH(4)) props (.*);

  initial begin
    repeat (2) @(posedge clk);
    rst <= 0;
    repeat (40) begin
      @(posedge clk);
      push <= $urandom_range(1) && !full;
      pop <= $urandom_range(1) && !empty;
      din <= $urandom;
    end
    $finish;
  end
endmodule
