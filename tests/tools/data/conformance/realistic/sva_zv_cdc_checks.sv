// Clock-domain-crossing checks for a two-flop synchroniser, a gray-coded pointer and a
// request/acknowledge handshake: multiclocked sequences and properties that hand over from
// one clock to the other, sampled value functions with explicit clocks, matched across
// domains, lets over gray codes, a checker placed inside an always block of the source domain,
// covers of the crossing latencies, a toggle-based pulse synchroniser and a multi-bit bus
// crossing qualified by a synchronised valid.
package zvx_pkg;
  let zvx_gray(logic [3:0] b) = b ^ (b >> 1);
  let zvx_one_bit_change(logic [3:0] a, logic [3:0] b) = $onehot(a ^ b) || a == b;
endpackage

module zvx_sync2 (input logic dst_clk, dst_rst_n, input logic d, output logic q);
  logic meta;
  always_ff @(posedge dst_clk or negedge dst_rst_n)
    if (!dst_rst_n) {q, meta} <= '0;
    else {q, meta} <= {meta, d};
endmodule

module zvx_gray_ptr (input logic clk, rst_n, inc, output logic [3:0] bin, gray);
  import zvx_pkg::*;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) bin <= '0;
    else if (inc) bin <= bin + 1;
  assign gray = zvx_gray(bin);
endmodule

checker zvx_stable_for (logic sig, int unsigned cycles, event clk);
  a_hold: assert property (@clk $changed(sig) |=> $stable(sig) [*1:$] ##0 1'b1 or $stable(sig) [*cycles]);
endchecker

module zvx_cdc_checks #(parameter int HOLD = 2)
    (input logic src_clk, dst_clk, rst_n, input logic src_req, dst_ack, input logic src_d, dst_q,
     input logic [3:0] src_gray, dst_gray_sync);
  import zvx_pkg::*;

  // The source level holds until the destination has seen it through both flops.
  sequence s_seen_in_dst(x);
    @(posedge dst_clk) x ##1 x;
  endsequence

  property p_src_holds;
    @(posedge src_clk) disable iff (!rst_n)
      $changed(src_d) |=> $stable(src_d) [*HOLD];
  endproperty

  property p_crosses;
    @(posedge src_clk) disable iff (!rst_n)
      $rose(src_d) |=> ##1 @(posedge dst_clk) ##[0:3] dst_q;
  endproperty

  property p_gray_step;
    @(posedge src_clk) disable iff (!rst_n) zvx_one_bit_change($past(src_gray), src_gray);
  endproperty

  property p_gray_sync_step;
    @(posedge dst_clk) disable iff (!rst_n) zvx_one_bit_change($past(dst_gray_sync, 1, 1'b1, @(posedge dst_clk)), dst_gray_sync);
  endproperty

  // Four-phase handshake: req rises, ack follows in the destination, req falls, ack falls.
  property p_four_phase;
    @(posedge src_clk) disable iff (!rst_n)
      $rose(src_req) |-> src_req [*1:$] ##1 (!src_req && $past(dst_ack, 1, 1'b1, @(posedge dst_clk)))
        ##1 @(posedge dst_clk) ##[0:4] !dst_ack;
  endproperty

  property p_ack_only_after_req;
    @(posedge dst_clk) disable iff (!rst_n) $rose(dst_ack) |-> s_seen_in_dst(src_req).matched or $past(src_req, 2, 1'b1, @(posedge dst_clk));
  endproperty

  a_hold: assert property (p_src_holds) else $error("source changed within %0d cycles", HOLD);
  a_cross: assert property (p_crosses);
  a_gray: assert property (p_gray_step);
  a_gray_sync: assert property (p_gray_sync_step);
  a_hs: assert property (p_four_phase);
  a_ack: assert property (p_ack_only_after_req);
  c_fast: cover property (@(posedge src_clk) $rose(src_d) ##1 @(posedge dst_clk) dst_q);
  c_slow: cover property (@(posedge src_clk) $rose(src_d) ##1 @(posedge dst_clk) !dst_q [*2] ##1 dst_q);
  c_hs: cover property (@(posedge src_clk) $rose(src_req) ##[1:$] $fell(src_req) ##1 @(posedge dst_clk) $fell(dst_ack));

  always @(posedge src_clk) begin
    zvx_stable_for u_hold (src_d, HOLD, posedge src_clk);
  end
endmodule

// A pulse in the source domain becomes a toggle, crosses, and is turned back into a pulse.
module zvx_pulse_sync (input logic src_clk, dst_clk, rst_n, src_pulse, output logic dst_pulse);
  logic src_tgl;
  logic [2:0] dst_sh;
  always_ff @(posedge src_clk or negedge rst_n)
    if (!rst_n) src_tgl <= 1'b0;
    else if (src_pulse) src_tgl <= ~src_tgl;
  always_ff @(posedge dst_clk or negedge rst_n)
    if (!rst_n) dst_sh <= '0;
    else dst_sh <= {dst_sh[1:0], src_tgl};
  assign dst_pulse = dst_sh[2] ^ dst_sh[1];

  // Two source pulses need the first one to have crossed before the second toggles back.
  property p_spaced;
    @(posedge src_clk) disable iff (!rst_n) src_pulse |=> !src_pulse [*3];
  endproperty
  property p_one_out_per_in;
    @(posedge src_clk) disable iff (!rst_n) src_pulse |=> @(posedge dst_clk) ##[1:4] dst_pulse;
  endproperty
  a_spaced: assume property (p_spaced);
  a_out: assert property (p_one_out_per_in);
  a_single: assert property (@(posedge dst_clk) disable iff (!rst_n) dst_pulse |=> !dst_pulse);
endmodule

// A bus held stable while its valid crosses; the destination samples it once valid is seen.
module zvx_bus_cross #(parameter int W = 16) (input logic src_clk, dst_clk, rst_n, src_valid,
                                              input logic [W-1:0] src_bus, output logic [W-1:0] dst_bus,
                                              output logic dst_valid);
  logic v_meta, v_sync, v_seen;
  always_ff @(posedge dst_clk or negedge rst_n)
    if (!rst_n) {v_seen, v_sync, v_meta} <= '0;
    else {v_seen, v_sync, v_meta} <= {v_sync, v_meta, src_valid};
  assign dst_valid = v_sync && !v_seen;
  always_ff @(posedge dst_clk) if (dst_valid) dst_bus <= src_bus;

  sequence s_in_flight;
    @(posedge src_clk) src_valid [*1:$];
  endsequence
  a_bus_stable: assert property (@(posedge src_clk) disable iff (!rst_n)
    src_valid && $past(src_valid) |-> $stable(src_bus));
  a_held: assert property (@(posedge src_clk) disable iff (!rst_n)
    $rose(src_valid) |-> src_valid [*4]);
  a_capture: assert property (@(posedge dst_clk) disable iff (!rst_n)
    dst_valid |=> dst_bus == $past(src_bus, 1, 1'b1, @(posedge dst_clk)));
  c_flight: cover property (@(posedge src_clk) $rose(src_valid) ##1 s_in_flight.triggered ##1 @(posedge dst_clk) dst_valid);
endmodule

module zvx_top;
  logic src_clk = 0, dst_clk = 0, rst_n = 0;
  logic req = 0, ack, d = 0, q, inc = 0;
  logic [3:0] bin, gray, gray_s1, gray_s2;
  always #5 src_clk = ~src_clk;
  always #7 dst_clk = ~dst_clk;
  zvx_sync2 u_data (dst_clk, rst_n, d, q);
  zvx_sync2 u_req (dst_clk, rst_n, req, ack);
  zvx_gray_ptr u_ptr (src_clk, rst_n, inc, bin, gray);
  always_ff @(posedge dst_clk) {gray_s2, gray_s1} <= {gray_s1, gray};
  zvx_cdc_checks #(.HOLD(3)) u_chk (src_clk, dst_clk, rst_n, req, ack, d, q, gray, gray_s2);
  logic pulse = 0, pulse_out, bus_valid = 0, bus_out_valid;
  logic [15:0] bus_in = '0, bus_out;
  zvx_pulse_sync u_pulse (src_clk, dst_clk, rst_n, pulse, pulse_out);
  zvx_bus_cross #(16) u_bus (src_clk, dst_clk, rst_n, bus_valid, bus_in, bus_out, bus_out_valid);
  initial begin
    #20 rst_n = 1;
    @(posedge src_clk) d <= 1;
    repeat (4) @(posedge src_clk);
    req <= 1;
    wait (ack);
    @(posedge src_clk) req <= 0;
    inc <= 1;
    @(posedge src_clk) pulse <= 1;
    @(posedge src_clk) pulse <= 0;
    bus_in <= 16'hbeef;
    bus_valid <= 1;
    repeat (5) @(posedge src_clk);
    bus_valid <= 0;
    #200 $finish;
  end
endmodule
