// mode: sv2009
// An assertion-based monitor for a request/grant/data bus: a library of sequences that take
// sequences as arguments, properties choosing their obligation by case and if-else on the
// command, implies and iff between derived conditions, bounded always, s_until, strong and
// weak obligations, clock and reset defaulted to the inferred ones, and a bind of the monitor
// into the design with local variables tracking a transfer's tag and length, and a per-tag
// outstanding tracker built in a generate loop whose assertions use lets of the loop's tag.
package zvm_sva_pkg;
  typedef enum logic [1:0] { ZVM_IDLE = 2'd0, ZVM_READ = 2'd1, ZVM_WRITE = 2'd2, ZVM_FLUSH = 2'd3 } zvm_cmd_e;
endpackage

interface zvm_bus_if (input logic clk, input logic rst_n);
  import zvm_sva_pkg::*;
  zvm_cmd_e cmd;
  logic req, gnt, valid, last, err;
  logic [3:0] tag;
  logic [7:0] len;
  logic [31:0] data;
endinterface

module zvm_dut (zvm_bus_if bus);
  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) bus.gnt <= 1'b0;
    else bus.gnt <= bus.req && !bus.gnt;
endmodule

module zvm_monitor import zvm_sva_pkg::*; #(parameter int MAX_WAIT = 8, parameter int MAX_LEN = 16)
    (input logic clk, rst_n, req, gnt, valid, last, err, input zvm_cmd_e cmd, input logic [3:0] tag,
     input logic [7:0] len);

  default clocking mon_cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  sequence s_handshake(r, g, int max_wait = MAX_WAIT);
    r ##[0:MAX_WAIT] g;
  endsequence

  // Repeats a whole phase n times back to back.
  sequence s_phases(sequence phase, int n);
    phase [*n];
  endsequence

  sequence s_then(sequence first, sequence second);
    first ##1 second;
  endsequence

  sequence s_beats(local input int unsigned n);
    (valid && !last, n--) [*0:$] ##1 (valid && last && n == 1);
  endsequence

  property p_ordered(sequence trigger, property obligation, event ck = $inferred_clock,
                     logic dis = $inferred_disable);
    @(ck) disable iff (dis) trigger |=> obligation;
  endproperty

  property p_by_command(zvm_cmd_e c);
    case (c)
      ZVM_READ: strong(##[1:MAX_WAIT] valid);
      ZVM_WRITE: if (len > 0) s_beats(len) else weak(##1 !valid);
      ZVM_FLUSH: !valid s_until last;
      default: always [0:2] !valid;
    endcase
  endproperty

  property p_tag_returns;
    logic [3:0] t;
    (req && gnt, t = tag) |-> ##[1:MAX_WAIT * 2] (valid && last && tag == t);
  endproperty

  property p_len_limits;
    (req && cmd == ZVM_WRITE) implies (len != 0 && len <= MAX_LEN);
  endproperty

  property p_err_iff_flush;
    (err && valid) iff (cmd == ZVM_FLUSH && valid && $past(cmd) != ZVM_FLUSH);
  endproperty

  property p_no_req_while_busy;
    $rose(gnt) |=> always [1:MAX_WAIT] (!req || valid);
  endproperty

  a_handshake: assert property (p_ordered($rose(req), s_handshake(1'b1, gnt)))
    else $error("no grant within %0d cycles", MAX_WAIT);
  a_command: assert property (req && gnt |-> p_by_command(cmd));
  a_tag: assert property (p_tag_returns);
  a_len: assert property (p_len_limits);
  a_err: assert property (p_err_iff_flush) else $warning("error outside a flush");
  a_busy: assert property (p_no_req_while_busy);
  a_last_once: assert property (last |=> !last s_until_with (req && gnt));
  c_two: cover property (s_phases(s_handshake(req, gnt), 2));
  c_rd_wr: cover property (s_then(req && cmd == ZVM_READ ##1 gnt, req && cmd == ZVM_WRITE ##1 gnt));
  c_long: cover property (@(posedge clk) disable iff (!rst_n) (req && gnt && len == MAX_LEN) ##1 s_beats(MAX_LEN));
endmodule

bind zvm_dut zvm_monitor #(.MAX_WAIT(4)) u_mon (
  .clk(bus.clk), .rst_n(bus.rst_n), .req(bus.req), .gnt(bus.gnt), .valid(bus.valid), .last(bus.last),
  .err(bus.err), .cmd(bus.cmd), .tag(bus.tag), .len(bus.len));

// Tags in flight: a bit per tag set by a granted request and cleared by the last beat.
module zvm_tag_tracker import zvm_sva_pkg::*; #(parameter int TAGS = 16, parameter int MAX_LAT = 32)
    (input logic clk, rst_n, req, gnt, valid, last, input logic [3:0] tag);
  logic [TAGS-1:0] busy;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) busy <= '0;
    else begin
      if (req && gnt) busy[tag] <= 1'b1;
      if (valid && last) busy[tag] <= 1'b0;
    end

  default clocking trk_cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  let issue(int t) = req && gnt && tag == t;
  let retire(int t) = valid && last && tag == t;

  for (genvar t = 0; t < TAGS; t++) begin : g_tag
    a_no_reuse: assert property (issue(t) |=> !issue(t) throughout retire(t) [->1]);
    a_retire: assert property (issue(t) |-> ##[1:MAX_LAT] retire(t));
    a_known: assert property (retire(t) |-> busy[t]);
    c_back_to_back: cover property (retire(t) ##1 issue(t));
  end
  a_bounded: assert property ($countones(busy) <= TAGS / 2 || !req);
  c_full: cover property ($countones(busy) == TAGS / 2);
endmodule

bind zvm_dut zvm_tag_tracker #(.TAGS(16)) u_trk (
  .clk(bus.clk), .rst_n(bus.rst_n), .req(bus.req), .gnt(bus.gnt), .valid(bus.valid), .last(bus.last),
  .tag(bus.tag));

module zvm_tb;
  import zvm_sva_pkg::*;
  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;
  zvm_bus_if bus (clk, rst_n);
  zvm_dut dut (bus);
  initial begin
    bus.req = 0; bus.valid = 0; bus.last = 0; bus.err = 0; bus.cmd = ZVM_IDLE; bus.tag = 0; bus.len = 0;
    repeat (2) @(posedge clk);
    rst_n = 1;
    @(posedge clk);
    bus.req <= 1; bus.cmd <= ZVM_WRITE; bus.len <= 2; bus.tag <= 4'h3;
    @(posedge clk iff bus.gnt);
    bus.req <= 0;
    bus.valid <= 1;
    @(posedge clk);
    bus.last <= 1;
    @(posedge clk);
    bus.valid <= 0; bus.last <= 0;
    #50 $finish;
  end
endmodule
