// mode: sv2009
// Shorthands and parameterised checks kept in packages: let declarations with untyped, typed
// and defaulted formals used in constant expressions (parameters, ranges, generate conditions),
// in continuous and procedural code, in constraints and covergroup guards and in assertions;
// properties whose delay, repetition, past-tick and range counts come from their formals
// (##, [*], $past, nexttime, always, s_eventually), and a module of checks built on both.
package lpc_lets;
  let max2(a, b) = (a > b) ? a : b;
  let min2(a, b) = (a < b) ? a : b;
  let clamp(v, lo = 0, hi = 255) = min2(max2(v, lo), hi);
  let log2up(int n) = (n <= 1) ? 1 : $clog2(n);
  let is_pow2(logic [31:0] v) = (v != 0) && ((v & (v - 1)) == 0);
  let bit_at(v, int i) = v[i];
  let in_range(x, lo, hi) = x inside {[lo:hi]};
  let rising(sig) = $rose(sig);
endpackage

package lpc_props;
  import lpc_lets::*;

  property p_delayed_copy(clk, src, dst, int n = 1);
    @(posedge clk) ##n dst == $past(src, n);
  endproperty

  property p_stable_for(clk, sig, int cycles);
    @(posedge clk) $changed(sig) |=> $stable(sig) [* cycles];
  endproperty

  property p_ack_within(clk, req, ack, int lo, int hi);
    @(posedge clk) req |-> ##[lo:hi] ack;
  endproperty

  property p_req_window(clk, req, busy, n);
    @(posedge clk) rising(req) |-> nexttime [n] busy and always [1:n] !rising(req);
  endproperty

  property p_done_eventually(clk, start, done, int limit);
    @(posedge clk) start |-> s_eventually [1:limit] done;
  endproperty

  sequence s_burst(clk, valid, int beats);
    @(posedge clk) valid [* beats] ##1 !valid;
  endsequence
endpackage

module lpc_fifo #(parameter int DEPTH = 12, parameter int WIDTH = 8) (
    input  logic             clk, rst_n, push, pop,
    input  logic [WIDTH-1:0] din,
    output logic [WIDTH-1:0] dout,
    output logic             full, empty);
  import lpc_lets::*;
  localparam int AW = log2up(DEPTH);
  localparam int ROOM = max2(DEPTH, 2);
  localparam bit POW2 = is_pow2(DEPTH);
  logic [WIDTH-1:0] mem [ROOM];
  logic [AW:0] count;
  logic [AW-1:0] rp, wp;
  assign full = count == DEPTH;
  assign empty = count == 0;
  assign dout = mem[rp];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) {count, rp, wp} <= 0;
    else begin
      if (push && !full) begin
        mem[wp] <= din;
        wp <= (POW2 || wp != DEPTH - 1) ? wp + 1'b1 : '0;
      end
      if (pop && !empty) rp <= (POW2 || rp != DEPTH - 1) ? rp + 1'b1 : '0;
      count <= count + (push && !full) - (pop && !empty);
    end
  if (!is_pow2(DEPTH)) begin : g_wrap
    initial $display("depth %0d wraps by compare, %0d address bits", DEPTH, AW);
  end
endmodule

module lpc_checks #(parameter int DEPTH = 12, parameter int LAT = 3) (
    input logic clk, rst_n, push, pop, full, empty, input logic [7:0] din, dout);
  import lpc_lets::*;
  import lpc_props::*;
  localparam int HI = clamp(LAT * 4, 2, 16);
  logic [7:0] level;
  logic [max2(HI, 8)-1:0] history;
  default disable iff (!rst_n);

  always_ff @(posedge clk) begin
    level <= clamp(level + push - pop, 0, DEPTH);
    history <= {history, bit_at(din, 0)};
  end

  a_copy: assert property (p_delayed_copy(clk, push, history[0] !== 1'bx, 2));
  a_stable: assert property (p_stable_for(clk, full, 2));
  a_ack: assert property (p_ack_within(clk, push, !empty, 1, HI));
  a_window: assert property (p_req_window(clk, pop, !full, 3));
  a_done: assert property (p_done_eventually(clk, full, pop, DEPTH * 2));
  a_range: assert property (@(posedge clk) in_range(level, 0, DEPTH));
  c_burst: cover property (s_burst(clk, push, LAT));

  covergroup cg_level @(posedge clk);
    coverpoint level iff (in_range(level, 1, DEPTH - 1)) {
      bins low = {[1:DEPTH / 2]};
      bins high = {[DEPTH / 2 + 1:DEPTH - 1]};
    }
  endgroup
  cg_level u_cg = new;

  class lpc_stim;
    rand int unsigned burst, gap;
    constraint c_burst { in_range(burst, 1, HI); max2(burst, gap) <= 20; gap == clamp(gap, 0, 5); }
  endclass
endmodule

module lpc_tb;
  logic clk = 0, rst_n = 0, push, pop, full, empty;
  logic [7:0] din, dout;
  lpc_fifo #(.DEPTH(12)) dut (.*);
  lpc_checks #(.DEPTH(12), .LAT(2)) chk (.*);
  always #5 clk = ~clk;
  initial begin
    {push, pop, din} = 0;
    #12 rst_n = 1;
    repeat (40) @(negedge clk) {push, pop, din} = {$urandom_range(1), $urandom_range(1), 8'($urandom)};
    $finish;
  end
endmodule
