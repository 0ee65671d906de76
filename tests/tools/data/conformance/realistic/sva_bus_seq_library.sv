// A reusable sequence and property library for a request/response bus and its users: named
// sequences and properties with default arguments kept in a package, properties and sequences
// declared in an interface and in its clocking block, sequences with local input and output
// formals, defaults taken from the inferred clock and disable, recursive properties, the
// LTL operators with ranges, assertions generated per lane, concurrent assertions inside
// procedural code, and the assertion control tasks.
package sbl_pkg;
  sequence s_pulse(sig, int unsigned width = 1);
    $rose(sig) ##width $fell(sig);
  endsequence

  property p_resp(req, ack, int unsigned lo = 1, int unsigned hi = 4);
    req |-> ##[lo:hi] ack;
  endproperty

  let in_window(v, lo, hi) = v inside {[lo:hi]};
endpackage

interface sbl_bus (input logic clk, rst);
  import sbl_pkg::*;
  logic       req, ack, err;
  logic [3:0] id;
  logic [7:0] data;

  property p_id_stable;
    @(posedge clk) disable iff (rst) req && !ack |=> $stable(id);
  endproperty

  sequence s_req_ack;
    @(posedge clk) req ##[1:3] ack;
  endsequence

  clocking cb @(posedge clk);
    input req, ack, err, id, data;
    property p_no_err_on_idle;
      !req |-> !err;
    endproperty
    sequence s_burst;
      req [*2:4] ##1 !req;
    endsequence
  endclocking

  a_id_stable: assert property (p_id_stable);
  a_no_err: assert property (cb.p_no_err_on_idle);
endinterface

module sbl_checks #(parameter int LANES = 4) (input logic clk, rst, input logic [LANES-1:0] lane_busy,
                                              input logic [7:0] lane_level [LANES]);
  import sbl_pkg::*;
  sbl_bus bus (clk, rst);

  // The data of a request is captured and compared when its acknowledge comes back.
  sequence s_capture(local input logic [7:0] d, local output logic [7:0] seen);
    (bus.req, seen = d) ##[1:4] bus.ack;
  endsequence

  sequence s_clocked(event e = $inferred_clock, untyped dis = $inferred_disable);
    @e bus.req ##1 bus.ack;
  endsequence

  property p_echo;
    logic [7:0] v;
    s_capture(bus.data, v) |-> ##1 bus.data == v;
  endproperty

  // Holds while req stays low for n more cycles.
  property p_quiet(int unsigned n);
    if (n == 0) 1'b1 else (!bus.req and nexttime p_quiet(n - 1));
  endproperty

  property p_bounded_busy(logic b);
    b |-> s_eventually [1:16] !b;
  endproperty

  default clocking dflt @(posedge clk); endclocking
  default disable iff (rst);

  a_resp_named: assert property (p_resp(.req(bus.req), .ack(bus.ack), .hi(6)));
  a_resp_pos: assert property (p_resp(bus.req, bus.ack));
  a_echo: assert property (p_echo) else $error("echo mismatch for id %0d", bus.id);
  a_quiet: assert property (bus.err |=> p_quiet(3));
  a_ifc_seq: assert property (bus.s_req_ack |-> ##1 !bus.ack);
  a_inferred: assert property (s_clocked |-> ##[0:2] !bus.req);
  a_empty_ok: assert property (bus.req ##0 bus.ack [*0:1] ##1 1'b1);
  a_until: assert property (bus.req |-> (bus.req until_with bus.ack));
  a_suntil: assert property (bus.err |-> (bus.err s_until !bus.req));
  a_always: assert property ($rose(bus.err) |-> always [1:3] bus.err);
  a_salways: assert property ($fell(bus.err) |-> s_always [1:2] !bus.err);
  a_implies: assert property ((bus.req ##1 bus.ack) implies (bus.id != 0));
  a_iff: assert property (bus.ack iff (bus.req || $past(bus.req)));
  a_snext: assert property (bus.req |-> s_nexttime [2] (bus.ack || bus.req));
  c_burst: cover property (bus.cb.s_burst);
  c_pulse: cover property (s_pulse(bus.ack, 2));

  for (genvar g = 0; g < LANES; g++) begin : lane
    a_level: assert property (in_window(lane_level[g], 0, 200 + g));
    a_busy: assert property (p_bounded_busy(lane_busy[g]));
    c_lane: cover property (s_pulse(lane_busy[g], g + 1)) $info("lane %0d pulsed", g);
  end

  always @(posedge clk) begin : proc_checks
    if (!rst) begin
      a_proc: assert property (bus.req |-> ##[1:$] bus.ack);
      case (bus.id)
        4'd0: c_zero: cover property (bus.ack);
        default: ;
      endcase
    end
  end

  initial begin
    $assertoff(0, proc_checks);
    wait (bus.s_req_ack.triggered);
    $asserton(0, proc_checks);
    @(bus.s_req_ack);
    $assertvacuousoff(0, a_quiet);
    $assertpassoff(0);
    $assertfailon(0);
    $assertnonvacuouson(0, a_echo);
  end
endmodule

module sva_bus_seq_library;
  logic clk = 0, rst = 1;
  logic [3:0] busy = '0;
  logic [7:0] level [4] = '{default: 0};
  always #5 clk = ~clk;
  sbl_checks #(.LANES(4)) u_chk (.clk, .rst, .lane_busy(busy), .lane_level(level));
  initial begin
    #20 rst = 0;
    repeat (20) @(posedge clk) busy <= $urandom;
    $finish;
  end
endmodule
